#pragma once

#include "BookSearch.h"

#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

// How the search window lists a hit: its topic, then the words found, in bold, with the
// text around them, cut to the row's width around the words so that they always show. The
// item's own text, which screen readers speak and the tooltip shows, stays the plain
// excerpt.
namespace hitrows {

// A hit's row before it is cut to a width: the topic's name, what leads up to the words on
// their line, the words as the text has them, and what follows.
struct Row
{
    QString topic;
    QString before;
    QString words;
    QString after;
};

// The hit's row, from the lines of its topic's text.
Row rowOf(const content::BookHit &hit, const QString &topic, const QStringList &lines);

// The row as it shows within `width` pixels, and where in it the bold words are. Whatever
// has to go, the words' start stays: the text around them is cut first, then the topic's
// name, and only words wider than the whole row lose their end.
struct Shown
{
    QString text;
    qsizetype wordsFrom = 0;
    qsizetype wordsLength = 0;
};

Shown fit(const Row &row, const QFontMetrics &normal, const QFontMetrics &bold, int width);

// The row is kept with its item under this role: topic, before, words, after.
inline constexpr int RowRole = Qt::UserRole + 1;

QStringList toData(const Row &row);

// Draws the rows; each is as wide as the list, never wider.
class Delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace hitrows

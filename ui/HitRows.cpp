#include "HitRows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace hitrows {

namespace {

// Text kept on each side of the words: more than the widest row shows.
constexpr qsizetype RowContext = 40;

// Where a line's text starts after its paragraph indent, but never past `limit`.
qsizetype indentOf(const QString &line, qsizetype limit)
{
    qsizetype start = 0;
    while (start < std::min(limit, line.size()) && line[start].isSpace())
        ++start;
    return start;
}

// The text cut to the width, or nothing where not even the ellipsis fits.
// Cut by the metrics' own widths rather than by QFontMetrics::elidedText, whose cuts differ
// between platforms for the same widths: a row is the same wherever the fonts measure alike.
QString elided(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width)
{
    if (width <= 0 || text.isEmpty())
        return {};
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString mark = u"…"_s;
    const bool right = mode != Qt::ElideLeft;
    // The most characters that fit beside the mark, never half a surrogate pair.
    qsizetype kept = text.size();
    while (kept > 0) {
        --kept;
        const qsizetype cut = right ? kept : text.size() - kept;
        if (cut > 0 && cut < text.size() && text[cut].isLowSurrogate())
            continue;
        const QString candidate = right ? text.first(kept) + mark : mark + text.last(kept);
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return metrics.horizontalAdvance(mark) <= width ? mark : QString();
}

} // namespace

Row rowOf(const content::BookHit &hit, const QString &topic, const QStringList &lines)
{
    Row row;
    row.topic = topic;

    const QString &first = lines.at(hit.from.line);
    const qsizetype indent = indentOf(first, hit.from.column);
    const qsizetype begin = std::max(indent, hit.from.column - RowContext);
    row.before = first.sliced(begin, hit.from.column - begin);
    if (begin > indent)
        row.before.prepend(u'…');

    // Words that run on into the next paragraph read as the excerpt has them: one space
    // for the break and the indent after it.
    const QString &last = lines.at(hit.to.line);
    if (hit.to.line == hit.from.line) {
        row.words = first.sliced(hit.from.column, hit.to.column - hit.from.column);
    } else {
        row.words = first.sliced(hit.from.column);
        for (int at = hit.from.line + 1; at < hit.to.line; ++at) {
            const QString &line = lines.at(at);
            row.words += u' ' + line.sliced(indentOf(line, line.size()));
        }
        const qsizetype lastIndent = indentOf(last, hit.to.column);
        row.words += u' ' + last.sliced(lastIndent, hit.to.column - lastIndent);
    }

    const qsizetype end = std::min(last.size(), hit.to.column + RowContext);
    row.after = last.sliced(hit.to.column, end - hit.to.column);
    if (end < last.size())
        row.after.append(u'…');
    return row;
}

Shown fit(const Row &row, const QFontMetrics &normal, const QFontMetrics &bold, int width)
{
    QString label = row.topic + u'：';
    const int wordsWidth = bold.horizontalAdvance(row.words);
    const int beforeWidth = normal.horizontalAdvance(row.before);
    const int afterWidth = normal.horizontalAdvance(row.after);
    if (normal.horizontalAdvance(label) + beforeWidth + wordsWidth + afterWidth <= width)
        return { label + row.before + row.words + row.after, label.size() + row.before.size(),
            row.words.size() };

    // A little of what leads up to the words matters more than the topic's whole name:
    // an ellipsis and two characters.
    const int reserve = std::min(
        beforeWidth, normal.horizontalAdvance(u"…"_s) + 2 * normal.horizontalAdvance(u"中"_s));
    if (normal.horizontalAdvance(label) + reserve + wordsWidth > width)
        label = elided(normal, label, Qt::ElideRight, width - reserve - wordsWidth);
    const int room = width - normal.horizontalAdvance(label) - wordsWidth;
    if (room < 0) {
        // Words wider than the row: they show from their start.
        const QString words = elided(bold, row.words, Qt::ElideRight, width);
        return { words, 0, words.size() };
    }

    // What leads up to the words gets a third of the room, or all that what follows them
    // leaves over.
    const int beforeRoom = std::max({ room / 3, room - afterWidth, std::min(reserve, room) });
    const QString before = elided(normal, row.before, Qt::ElideLeft, beforeRoom);
    const QString after
        = elided(normal, row.after, Qt::ElideRight, room - normal.horizontalAdvance(before));
    return { label + before + row.words + after, label.size() + before.size(), row.words.size() };
}

QStringList toData(const Row &row)
{
    return { row.topic, row.before, row.words, row.after };
}

void Delegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStringList data = index.data(RowRole).toStringList();
    if (data.size() != 4) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The style draws the row's background, selection and focus, and says where its text
    // goes; the text is drawn here, in runs.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The margin the style keeps around an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(margin, 0, -margin, 0);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QFont boldFont = item.font;
    boldFont.setBold(true);
    const QFontMetrics normal(item.font);
    const QFontMetrics bold(boldFont);
    const Shown shown = fit({ data[0], data[1], data[2], data[3] }, normal, bold, area.width());

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (item.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setClipRect(area);
    painter->setPen(item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    int x = area.left();
    const auto draw = [&](const QString &run, const QFont &font, const QFontMetrics &metrics) {
        painter->setFont(font);
        painter->drawText(QRect(x, area.top(), area.right() + 1 - x, area.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
        x += metrics.horizontalAdvance(run);
    };
    draw(shown.text.first(shown.wordsFrom), item.font, normal);
    draw(shown.text.sliced(shown.wordsFrom, shown.wordsLength), boldFont, bold);
    draw(shown.text.sliced(shown.wordsFrom + shown.wordsLength), item.font, normal);
    painter->restore();
}

// As wide as the list gives, so that a long hit never widens it.
QSize Delegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return { 0, QStyledItemDelegate::sizeHint(option, index).height() };
}

} // namespace hitrows

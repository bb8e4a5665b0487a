#pragma once

#include "TopicMatches.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

// A slim bar over the bottom of a text view that finds words in the text it shows: the
// matches in view highlighted, the current one selected and scrolled into view, and a
// count such as "第 3 / 12 处". It lies over the view rather than in the window's layout,
// so the window keeps its defined look whether the bar is open or not.
//
// Only the reader moves the selection: typing words into the bar, F3 and Shift+F3. When
// the text changes under it (a new topic, the reader's own typing), the bar counts and
// highlights again but leaves the caret and the view where they are.
class FindBar : public QFrame
{
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit *view);

    void open();
    void dismiss();
    void findNext();
    void findPrevious();

    // The count as the bar shows it ("第 3 / 12 处", "共 12 处", "没有找到").
    QString countText() const;

signals:
    // A match has been selected and scrolled into view.
    void matchSelected();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();
    void wordsEdited();
    void textChanged();
    void search();
    void step(int direction);
    void selectCurrent();
    void highlightInView();
    void showCount();
    void placeOverView();
    QString words() const;

    QPlainTextEdit *m_view;
    QLineEdit *m_words;
    QLabel *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QTimer *m_recount;
    TopicMatches m_matches;
    bool m_stale = true;
};

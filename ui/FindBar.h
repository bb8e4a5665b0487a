#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// A slim bar over the bottom of a text view that finds words in the text it shows: every
// match highlighted, the current one selected and scrolled into view, and a count such
// as "第 3 / 12 处". It lies over the view rather than in the window's layout, so the
// window keeps its defined look whether the bar is open or not.
class FindBar : public QFrame
{
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit *view);

    void open();
    void dismiss();
    void findNext();
    void findPrevious();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void search();
    void showCurrent();
    void placeOverView();

    QPlainTextEdit *m_view;
    QLineEdit *m_words;
    QLabel *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QList<qsizetype> m_matches;
    qsizetype m_current = -1;
};

#pragma once

#include <QList>
#include <QTextEdit>

class QPlainTextEdit;

// Where the find bar's words occur in the text view, and which of them is current: exact
// however many there are, in the order of the text.
class TopicMatches
{
public:
    // Finds every place of the words in the view's text; none is current.
    void search(const QPlainTextEdit *view, const QString &words);
    void clear();

    bool isEmpty() const { return m_at.isEmpty(); }
    qsizetype size() const { return m_at.size(); }
    // The current match's number from 0, or -1 when none is.
    qsizetype current() const { return m_current; }
    void forgetCurrent() { m_current = -1; }

    // The first match from the position on becomes current, or the first of all.
    void startFrom(int position);
    // The next or the previous match becomes current (direction +1 or -1), round the end;
    // with none current, the one after or before the position.
    void step(int direction, int position);
    // The current match's place in the view's document.
    QTextCursor currentMatch(QTextDocument *document) const;

    // Only the matches the view shows are highlighted, so the work stays the same however
    // large the text.
    QList<QTextEdit::ExtraSelection> highlightsInView(QPlainTextEdit *view) const;

private:
    QList<int> m_at;
    int m_length = 0;
    qsizetype m_current = -1;
};

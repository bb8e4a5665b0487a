/*
 * Keeps the start offset of each match of the find words in the view's plain text, in ascending
 * order, with one shared length; m_current indexes the current match or is -1. search fills the
 * list, startFrom and step choose the current match, and currentMatch and highlightsInView turn
 * offsets into cursors. currentMatch needs a current match first.
 */
#include "TopicMatches.h"

#include "TextSearch.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace {

const QColor MatchColour(0xFF, 0xE8, 0x8C);
const QColor CurrentColour(0xF0, 0xA8, 0x3C);

// However many matches a pasted text holds, the view highlights at most this many at a
// time: the ones it shows.
constexpr qsizetype MostHighlights = 2000;

} // namespace

void TopicMatches::search(const QPlainTextEdit *view, const QString &words)
{
    clear();
    m_length = static_cast<int>(words.size());
    content::forEachMatch(
        view->toPlainText(), words, [this](qsizetype at) { m_at.append(static_cast<int>(at)); });
}

void TopicMatches::clear()
{
    m_at.clear();
    m_current = -1;
}

void TopicMatches::startFrom(int position)
{
    const auto first = std::ranges::lower_bound(m_at, position);
    // With matches at 10 and 40, position 30 makes 40 current; position 50 finds none after it and
    // wraps to the first.
    m_current = m_at.isEmpty() ? -1 : (first == m_at.end() ? 0 : first - m_at.begin());
}

void TopicMatches::step(int direction, int position)
{
    const auto count = m_at.size();
    if (count == 0)
        return;
    if (m_current >= 0) {
        // Adding count before the modulo keeps a backward step from going negative: current 0,
        // direction -1, count 3 gives (0 - 1 + 3) % 3 = 2.
        m_current = (m_current + direction + count) % count;
        return;
    }
    const auto next = std::ranges::lower_bound(m_at, position);
    if (direction > 0)
        m_current = next == m_at.end() ? 0 : next - m_at.begin();
    else
        m_current = next == m_at.begin() ? count - 1 : next - m_at.begin() - 1;
}

QTextCursor TopicMatches::currentMatch(QTextDocument *document) const
{
    QTextCursor match(document);
    match.setPosition(m_at[m_current]);
    match.setPosition(m_at[m_current] + m_length, QTextCursor::KeepAnchor);
    return match;
}

QList<QTextEdit::ExtraSelection> TopicMatches::highlightsInView(QPlainTextEdit *view) const
{
    QList<QTextEdit::ExtraSelection> highlights;
    if (m_at.isEmpty() || m_length == 0)
        return highlights;
    const QRect area = view->viewport()->rect();
    const int top = view->cursorForPosition(area.topLeft()).position();
    const int bottom = view->cursorForPosition(area.bottomRight()).position();
    // Starting m_length before the top also catches a match that begins above the view but reaches
    // into it.
    for (auto at = std::ranges::lower_bound(m_at, top - m_length);
         at != m_at.end() && *at <= bottom && highlights.size() < MostHighlights; ++at) {
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = QTextCursor(view->document());
        highlight.cursor.setPosition(*at);
        highlight.cursor.setPosition(*at + m_length, QTextCursor::KeepAnchor);
        const bool current = m_current >= 0 && *at == m_at[m_current];
        highlight.format.setBackground(current ? CurrentColour : MatchColour);
        highlights.append(highlight);
    }
    return highlights;
}

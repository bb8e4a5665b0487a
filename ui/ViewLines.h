#pragma once

#include <QRect>

class QPlainTextEdit;
class QTextCursor;

// A word-wrapped text view scrolls by display lines, a long paragraph taking several, and
// lays paragraphs out only when something asks for them. Places are found and shown here
// by those lines, never by paragraph.
namespace viewlines {

// The first and last display line of a selection, as the view's scroll bar counts them.
struct LineSpan
{
    int first = 0;
    int last = 0;
};

LineSpan linesOf(QPlainTextEdit *view, const QTextCursor &selection);

enum class Placement {
    Centred, // in the middle of what shows
    NearTop, // one line of text above it
    NearBottom, // its last line the last that shows
};

// Scrolls so that the selection shows within the top `visibleHeight` pixels of the
// viewport, placed as asked, with a line of text above it wherever the text has one.
void scrollTo(
    QPlainTextEdit *view, const QTextCursor &selection, int visibleHeight, Placement placement);

// The whole display lines the selection runs over, in the viewport's coordinates; with
// the line before them too, where the text has one, when the reader is to see what leads
// up to the selection.
QRect selectionLines(
    QPlainTextEdit *view, const QTextCursor &selection, bool withLineAbove = false);

// How much of the viewport, from its top, the reader sees: all of it but what covers its
// bottom, and nothing past the screen's edge.
int visibleHeight(const QPlainTextEdit *view, int coveredBelow);

} // namespace viewlines

#pragma once

#include <QRect>
#include <QTextEdit>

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

// How much of the viewport, from its top, the reader sees: all of it but what a bar over
// its bottom covers, and nothing past the screen's edge.
int visibleHeight(const QPlainTextEdit *view);
// A bar that lies over the view's bottom says how much of it it covers: 0 when it closes.
void setCoveredBelow(QPlainTextEdit *view, int height);

// The view's highlights come from several aids at once (found words, the sentence being
// read aloud); each sets its own layer, and the view shows them all, the later layers over
// the earlier.
enum class Layer { Found, Reading };
void setHighlights(
    QPlainTextEdit *view, Layer layer, const QList<QTextEdit::ExtraSelection> &highlights);

} // namespace viewlines

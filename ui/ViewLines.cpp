#include "ViewLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace viewlines {

namespace {

// The paragraph's layout, made now if the view has not made it yet: until then the
// paragraph counts as one line, however many it will take.
QTextLayout *laidOut(QPlainTextEdit *view, const QTextBlock &block)
{
    view->document()->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

QTextLine lineAt(QPlainTextEdit *view, const QTextBlock &block, int position)
{
    return laidOut(view, block)->lineForTextPosition(position - block.position());
}

int lineNumberAt(QPlainTextEdit *view, int position)
{
    const QTextBlock block = view->document()->findBlock(position);
    const QTextLine line = lineAt(view, block, position);
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

// Where the selection's last character is: a selection that ends where a line wraps ends
// on that line, not at the start of the next.
int lastPosition(const QTextCursor &selection)
{
    return selection.hasSelection() ? selection.selectionEnd() - 1 : selection.position();
}

// Lays paragraphs out, from `block` on in one direction, until they hold `lines` lines.
void layOut(QPlainTextEdit *view, QTextBlock block, int lines, bool upward)
{
    for (int laid = 0; block.isValid() && laid < lines;
         block = upward ? block.previous() : block.next())
        laid += laidOut(view, block)->lineCount();
}

} // namespace

LineSpan linesOf(QPlainTextEdit *view, const QTextCursor &selection)
{
    return { lineNumberAt(view, selection.selectionStart()),
        lineNumberAt(view, lastPosition(selection)) };
}

void scrollTo(
    QPlainTextEdit *view, const QTextCursor &selection, int visibleHeight, Placement placement)
{
    const QTextDocument *document = view->document();
    const QTextBlock first = document->findBlock(selection.selectionStart());
    const QTextLine line = lineAt(view, first, selection.selectionStart());
    const qreal lineHeight
        = line.isValid() && line.height() > 0 ? line.height() : view->fontMetrics().lineSpacing();
    const int shown = std::max(1, static_cast<int>(visibleHeight / lineHeight));

    // Every paragraph the view may show around the selection is laid out before lines are
    // counted, so that the count is the one the view will draw.
    layOut(view, first.previous(), shown, true);
    const QTextBlock last = document->findBlock(lastPosition(selection));
    for (QTextBlock block = first; block.isValid() && block != last; block = block.next())
        laidOut(view, block);
    layOut(view, last, shown + 1, false);

    const LineSpan span = linesOf(view, selection);
    const int room = std::max(0, shown - (span.last - span.first + 1));
    int above = 0;
    switch (placement) {
    case Placement::Centred:
        above = room / 2;
        break;
    case Placement::NearTop:
        above = 1;
        break;
    case Placement::NearBottom:
        above = room;
        break;
    }
    // A line of what leads up to the words, wherever the view has room for one.
    const int context = std::min(1, room);
    above = std::clamp(above, context, room);

    // Lines drawn in another font than the words' may be taller than theirs and leave the
    // words lower than counted: the view then scrolls on, a line at a time.
    QScrollBar *scroll = view->verticalScrollBar();
    for (int top = std::max(0, span.first - above);; ++top) {
        scroll->setValue(top);
        if (scroll->value() != top || top >= span.first - context
            || selectionLines(view, selection).bottom() < visibleHeight)
            break;
    }
}

QRect selectionLines(QPlainTextEdit *view, const QTextCursor &selection, bool withLineAbove)
{
    QTextCursor first(view->document());
    first.setPosition(selection.selectionStart());
    if (withLineAbove) {
        const QTextBlock block = first.block();
        const QTextLine line = lineAt(view, block, first.position());
        if (line.isValid() && line.lineNumber() > 0) {
            first.setPosition(
                block.position() + block.layout()->lineAt(line.lineNumber() - 1).textStart());
        } else if (const QTextBlock previous = block.previous(); previous.isValid()) {
            const QTextLayout *layout = laidOut(view, previous);
            if (layout->lineCount() > 0)
                first.setPosition(
                    previous.position() + layout->lineAt(layout->lineCount() - 1).textStart());
        }
    }
    QTextCursor last(view->document());
    last.setPosition(lastPosition(selection));
    const int top = view->cursorRect(first).top();
    const int bottom = view->cursorRect(last).bottom();
    return { QPoint(0, top), QPoint(view->viewport()->width() - 1, bottom) };
}

namespace {

constexpr char CoveredBelow[] = "qydbCoveredBelow";
constexpr char HighlightLayers[] = "qydbHighlights";

// What each layer asks the view to show, kept with the view.
class Highlights : public QObject
{
public:
    using QObject::QObject;
    std::map<Layer, QList<QTextEdit::ExtraSelection>> layers;
};

} // namespace

void setCoveredBelow(QPlainTextEdit *view, int height)
{
    view->setProperty(CoveredBelow, height);
}

int visibleHeight(const QPlainTextEdit *view)
{
    const QWidget *viewport = view->viewport();
    int height = viewport->height() - view->property(CoveredBelow).toInt();
    if (const QScreen *screen = view->screen())
        height = std::min(height,
            screen->availableGeometry().bottom() + 1 - viewport->mapToGlobal(QPoint(0, 0)).y());
    return std::max(0, height);
}

void setHighlights(
    QPlainTextEdit *view, Layer layer, const QList<QTextEdit::ExtraSelection> &highlights)
{
    // Only this function makes the property, and the layers live as long as the view.
    auto *kept = static_cast<Highlights *>(view->property(HighlightLayers).value<QObject *>());
    if (!kept) {
        kept = new Highlights(view);
        view->setProperty(HighlightLayers, QVariant::fromValue<QObject *>(kept));
    }
    kept->layers[layer] = highlights;
    QList<QTextEdit::ExtraSelection> all;
    for (const auto &[_, shown] : kept->layers)
        all += shown;
    view->setExtraSelections(all);
}

} // namespace viewlines

#pragma once

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

// A figure is read as one word with its unit and a range as one word with both ends: a
// line never ends inside "5g", "140/90mmHg", "4.4～7.0mmol/L" or "2～3次".
//
// The book sets a unit against its figure, which Unicode's line breaking already keeps
// together, but Unicode still lets a line end before or after "～" and after the "/" of
// "mmol/L", and Qt follows it. A word joiner beside each would keep them together too,
// but it is text: code page 936 cannot pack it in the book, and added for display it
// would be in every copy, every search and every position the view gives. So the text
// stays as the book gives it, and the view's layout does the keeping: it lays a paragraph
// out as Qt does, and where a line would end inside a figure, that line ends before the
// figure instead.
namespace figurelines {

// The characters a figure, its unit or a range is made of.
inline bool inFigure(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
        || QStringView(u".%/～μ℃≥≤").contains(c);
}

// Where the figure, unit or range that holds the position strictly inside it begins, or
// -1 when a line may end there. A range keeps the word it counts ("2～3次").
inline qsizetype figureStart(QStringView text, qsizetype position)
{
    if (position <= 0 || position >= text.size() || !inFigure(text[position - 1]))
        return -1;
    // A figure: a sign, a number or a pair of them ("140/90"), and a unit symbol.
    static const QString figure = QStringLiteral(
        R"([≥≤]?\d+(?:\.\d+)?(?:/\d+(?:\.\d+)?)*(?:%|℃|[A-Za-zμ]+(?:/[A-Za-zμ]+)*)?)");
    static const QRegularExpression whole(
        QStringLiteral(R"(%1(?:～%1)+\p{Han}?|%1|[A-Za-zμ]+(?:/[A-Za-zμ]+)+)").arg(figure));
    // No figure is longer than this: a longer run of letters and digits (a pasted string
    // of digits, say) breaks as Qt breaks it, and no line looks further than this for one.
    constexpr qsizetype LongestFigure = 40;
    qsizetype from = position;
    while (from > 0 && position - from < LongestFigure && inFigure(text[from - 1]))
        --from;
    if (from > 0 && inFigure(text[from - 1]))
        return -1;
    const QStringView near = text.sliced(from, std::min(text.size() - from, 2 * LongestFigure));
    for (const auto &match : whole.globalMatch(near)) {
        if (from + match.capturedStart() >= position)
            break;
        if (from + match.capturedEnd() > position) {
            const bool cut = match.capturedEnd() == near.size() && from + near.size() < text.size()
                && inFigure(text[from + near.size()]);
            return cut ? -1 : from + match.capturedStart();
        }
    }
    return -1;
}

// Lays the paragraph's text out again, at the width and place Qt gave its lines, if one
// of its lines ends inside a figure: that line then ends where the figure begins. A figure
// that begins a line stays as Qt set it, as it cannot move to an earlier one. Returns
// whether the lines changed. (A paragraph's layout in a document does not hold its text.)
inline bool keepFiguresWhole(QTextLayout &layout, QStringView text)
{
    const auto splitsFigure = [text](const QTextLine &line) {
        return figureStart(text, line.textStart() + line.textLength()) > line.textStart();
    };
    bool split = false;
    for (int i = 0; i + 1 < layout.lineCount() && !split; ++i)
        split = splitsFigure(layout.lineAt(i));
    if (!split)
        return false;

    // Qt's plain text layout lays every line out at one width, from one left edge, each
    // line below the last, its leading included; so does this.
    const QTextLine first = layout.lineAt(0);
    const qreal width = first.width();
    const qreal left = first.x();
    const bool leadingIncluded = first.leadingIncluded();
    qreal height = first.y();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(leadingIncluded);
        line.setLineWidth(width);
        // Narrowed to the figure's start, the line ends at the last break before it, which
        // may part a figure in turn.
        qsizetype end = line.textStart() + line.textLength();
        for (qsizetype start = figureStart(text, end); start > line.textStart();
             start = figureStart(text, end)) {
            line.setLineWidth(line.cursorToX(static_cast<int>(start)));
            const qsizetype shorter = line.textStart() + line.textLength();
            if (shorter >= end)
                break;
            end = shorter;
        }
        line.setPosition(QPointF(left, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout.endLayout();
    return true;
}

// Qt's plain text layout, whose paragraphs keep their figures whole. Every use of a
// paragraph's lines (painting, scrolling, the caret, a hit's place) asks for its bounding
// rectangle first, which is where Qt lays a paragraph out and where its lines are mended.
class Layout : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        const QRectF laidOut = QPlainTextDocumentLayout::blockBoundingRect(block);
        if (!block.isValid() || !block.isVisible()
            || !keepFiguresWhole(*block.layout(), block.text()))
            return laidOut;
        // A mended paragraph may take a line more, and the view scrolls by lines.
        const int lines = document()->lineCount();
        QTextBlock(block).setLineCount(block.layout()->lineCount());
        if (document()->lineCount() != lines)
            announceSize();
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

private:
    // The view answers a new size by measuring paragraphs, which may mend more of them:
    // those news wait until it has answered this one.
    void announceSize() const
    {
        m_sizeChanged = true;
        if (m_announcing)
            return;
        m_announcing = true;
        auto *self = const_cast<Layout *>(this);
        while (std::exchange(m_sizeChanged, false))
            emit self->documentSizeChanged(documentSize());
        m_announcing = false;
    }

    mutable bool m_announcing = false;
    mutable bool m_sizeChanged = false;
};

} // namespace figurelines

// The topic's text view. Its paragraphs are laid out so that figures stay whole (above).
//
// Every paste (keys, middle click, drag and drop, the context menu) comes through the two
// overrides below. A reader pastes a note or a passage, a few topics' worth at most: more
// than MostPasted characters is cut to that, which the view lays out at once, and the view
// says so (a paste of megabytes would hold the program for minutes). Qt 6.4's text control takes
// the first format offered without checking that one is: an X clipboard whose owner has gone offers
// none, and pasting it would crash the program. Data that offers nothing inserts nothing.
class TopicMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TopicMemo(QWidget *parent = nullptr)
        : QPlainTextEdit(parent)
    {
        // As the view sets up its own document, with the layout that keeps figures whole.
        auto *text = new QTextDocument(this);
        auto *layout = new figurelines::Layout(text);
        text->setDocumentLayout(layout);
        layout->setPaintDevice(viewport());
        text->setDefaultFont(font());
        setDocument(text);
    }

    static constexpr qsizetype MostPasted = 100'000;

signals:
    // The context menu is about to open: the reading aids add their entries to it.
    void contextMenuOpening(QMenu *menu);
    // A paste of `offered` characters was cut to its first `kept`.
    void pasteCut(qsizetype offered, qsizetype kept);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        emit contextMenuOpening(menu.get());
        menu->exec(event->globalPos());
    }

    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return offersData(source) && QPlainTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!offersData(source))
            return;
        // The view takes plain text alone; the text is read once, as it may be large.
        QString text = source->text();
        const qsizetype offered = text.size();
        if (offered > MostPasted) {
            qsizetype kept = MostPasted;
            if (text.at(kept - 1).isHighSurrogate())
                --kept;
            text.truncate(kept);
        }
        QMimeData plain;
        plain.setText(text);
        QPlainTextEdit::insertFromMimeData(&plain);
        if (offered > text.size())
            emit pasteCut(offered, text.size());
    }

private:
    static bool offersData(const QMimeData *source)
    {
        return source && !source->formats().isEmpty();
    }
};

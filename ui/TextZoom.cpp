#include "TextZoom.h"

#include "ReadingAids.h"
#include "TopicMemo.h"
#include "Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TextZoom::TextZoom(TForm1 *form)
    : QObject(form)
    , m_form(form)
    , m_view(form->textView())
{
    // The view's own wheel zoom scales point sizes, which a pixel-sized font does not have.
    m_view->viewport()->installEventFilter(this);

    aids::bindKey(form, QKeySequence::ZoomIn, [this] { zoomIn(); });
    aids::bindKey(form, QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomIn(); });
    aids::bindKey(form, QKeySequence::ZoomOut, [this] { zoomOut(); });
    aids::bindKey(form, QKeySequence(Qt::CTRL | Qt::Key_0), [this] { reset(); });

    // Every change of zoom lays the text out anew, however it came: keys, wheel or reset.
    QLabel *notice = form->notice();
    notice->ensurePolished();
    m_smallestNotice = notice->font().pixelSize();
    connect(m_view->document()->documentLayout(), &QAbstractTextDocumentLayout::update, notice,
        [this] { fitNotice(); });
}

void TextZoom::zoomIn()
{
    apply(pixelSize() + Step);
}

void TextZoom::zoomOut()
{
    apply(pixelSize() - Step);
}

void TextZoom::reset()
{
    apply(m_view->font().pixelSize());
}

int TextZoom::pixelSize() const
{
    return m_view->document()->defaultFont().pixelSize();
}

bool TextZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            if (wheel->angleDelta().y() > 0)
                zoomIn();
            else if (wheel->angleDelta().y() < 0)
                zoomOut();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TextZoom::apply(int size)
{
    QFont font = m_view->document()->defaultFont();
    font.setPixelSize(std::clamp(size, Smallest, Largest));
    m_view->document()->setDefaultFont(font);
}

// The notice follows the size the reader chose for the text, in proportion from its own,
// as far as the bar has room for its words; never smaller than the definition sets it.
void TextZoom::fitNotice()
{
    QLabel *notice = m_form->notice();
    const int smallest = m_smallestNotice;
    const int usual = m_view->font().pixelSize();
    const QRect room = notice->contentsRect();
    int size = std::max(smallest, (smallest * pixelSize() + usual / 2) / usual);
    for (QFont font = notice->font(); size > smallest; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.height() <= room.height()
            && metrics.horizontalAdvance(notice->text()) <= room.width())
            break;
    }
    if (notice->font().pixelSize() != size)
        notice->setStyleSheet(u"#StatusNotice { font-size: %1px; }"_s.arg(size));
}

#include "moc_TextZoom.cpp"

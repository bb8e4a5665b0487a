#include "TextZoom.h"

#include <QPlainTextEdit>
#include <QWheelEvent>

#include <algorithm>

TextZoom::TextZoom(QPlainTextEdit *view)
    : QObject(view)
    , m_view(view)
{
    // The view's own wheel zoom scales point sizes, which a pixel-sized font does not have.
    m_view->viewport()->installEventFilter(this);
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

#include "moc_TextZoom.cpp"

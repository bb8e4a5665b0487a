#include "ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room around the widget that takes focus, so that its neighbourhood shows too: below the
// window's last row of buttons, the status bar.
constexpr int FocusMarginX = 12;
constexpr int FocusMarginY = 24;

} // namespace

ScreenFit::ScreenFit(QWidget *window, std::function<void()> orderTabs)
    : QObject(window)
    , m_window(window)
    , m_defined(window->size())
    , m_orderTabs(std::move(orderTabs))
{
    connect(qApp, &QApplication::focusChanged, this, &ScreenFit::showFocus);
}

void ScreenFit::fit(const QRect &available, const QMargins &frame)
{
    if (QWindow *handle = m_window->windowHandle()) {
        if (m_watched != handle->screen())
            watch(handle->screen());
        connect(handle, &QWindow::screenChanged, this, &ScreenFit::moveTo, Qt::UniqueConnection);
    }
    const QSize room = available.size().shrunkBy(frame);
    QSize size = m_defined;
    if (m_defined.width() <= room.width() && m_defined.height() <= room.height()) {
        stopScrolling();
    } else {
        scrollInside();
        // A scroll bar takes room from the other side, which may then need one too.
        const int bar = m_area->verticalScrollBar()->sizeHint().width();
        bool across = m_defined.width() > room.width();
        bool down = m_defined.height() > room.height();
        across = across || m_defined.width() + (down ? bar : 0) > room.width();
        down = down || m_defined.height() + (across ? bar : 0) > room.height();
        size = QSize(std::min(room.width(), m_defined.width() + (down ? bar : 0)),
            std::min(room.height(), m_defined.height() + (across ? bar : 0)));
        m_area->resize(size);
        // Once the area has taken its new size, which it does as it is next laid out.
        QMetaObject::invokeMethod(this, &ScreenFit::showFocus, Qt::QueuedConnection);
    }
    if (m_window->size() != size) {
        m_window->setFixedSize(size);
        emit refitted();
    }
}

void ScreenFit::showFocus()
{
    QWidget *focus = m_window->focusWidget();
    if (!m_area || !focus || !m_area->widget()->isAncestorOf(focus))
        return;
    // Its far corner and then its near one, which wins where the widget is larger than the
    // view. (The area's own ensureWidgetVisible leaves out the margins when the widget
    // itself shows.)
    const QRect place(focus->mapTo(m_area->widget(), QPoint(0, 0)), focus->size());
    m_area->ensureVisible(place.right(), place.bottom(), FocusMarginX, FocusMarginY);
    m_area->ensureVisible(place.left(), place.top(), FocusMarginX, FocusMarginY);
}

// Follows the screen the window is on: its size, its scale, its available area.
void ScreenFit::watch(QScreen *screen)
{
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::refit);
    connect(screen, &QScreen::geometryChanged, this, &ScreenFit::refit);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFit::refit);
}

void ScreenFit::moveTo(QScreen *screen)
{
    watch(screen);
    refit();
}

void ScreenFit::refit()
{
    const QWindow *handle = m_window->windowHandle();
    if (!m_watched || !handle)
        return;
    fit(m_watched->availableGeometry(), handle->frameMargins());
}

// The window's children move, as they are, onto a page of the defined size inside a
// scroll area that fills the window.
void ScreenFit::scrollInside()
{
    if (m_area)
        return;
    // A widget that changes parents loses the focus: it is given back.
    QWidget *focus = m_window->focusWidget();
    auto *page = new QWidget;
    page->setObjectName(u"ScrolledPage"_s);
    page->setFixedSize(m_defined);
    const QList<QWidget *> children = m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // The window's own windows (the book search) stay windows.
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        const QRect place = child->geometry();
        child->setParent(page);
        child->setGeometry(place);
        child->setVisible(shown);
    }
    m_area = new QScrollArea(m_window);
    m_area->setObjectName(u"ScreenFit"_s);
    m_area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control as it did; the area itself is no stop.
    m_area->setFocusPolicy(Qt::NoFocus);
    // The page shows the window's own background, as the window did.
    m_area->setBackgroundRole(QPalette::Window);
    m_area->setWidget(page);
    m_area->show();
    keepTabOrder();
    if (focus)
        focus->setFocus();
}

void ScreenFit::stopScrolling()
{
    if (!m_area)
        return;
    QWidget *focus = m_window->focusWidget();
    QWidget *page = m_area->takeWidget();
    const QList<QWidget *> children = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const bool shown = !child->isHidden();
        const QRect place = child->geometry();
        child->setParent(m_window);
        child->setGeometry(place);
        child->setVisible(shown);
    }
    delete m_area;
    m_area = nullptr;
    delete page;
    keepTabOrder();
    if (focus)
        focus->setFocus();
}

// A widget given a new parent goes to the end of the focus chain: the window sets its
// order again.
void ScreenFit::keepTabOrder()
{
    m_orderTabs();
}

#include "moc_ScreenFit.cpp"

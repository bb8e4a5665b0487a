#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

#include <functional>

class QScreen;
class QScrollArea;
class QWidget;

// The window keeps its defined size wherever the screen has room for it, frame included.
// On a screen too small for it (a netbook, a remote desktop, large scaling) it takes the
// screen's available area instead, and the defined layout scrolls inside it as it is,
// nothing scaled and nothing moved, the keyboard focus always scrolled into view. It fits
// again when its screen, the screen's size or its scale changes, or it moves to another.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // `orderTabs` sets the window's order of keyboard focus, which a layout moved into the
    // scrolled page (or back) must keep.
    ScreenFit(QWidget *window, std::function<void()> orderTabs);

    // Fits the window, framed by `frame`, to the screen's available area.
    void fit(const QRect &available, const QMargins &frame);
    bool scrolls() const { return m_area != nullptr; }

signals:
    // The window's size has changed to fit its screen: it may need placing again.
    void refitted();

private:
    void watch(QScreen *screen);
    void moveTo(QScreen *screen);
    void refit();
    void showFocus();
    void scrollInside();
    void stopScrolling();
    void keepTabOrder();

    QWidget *m_window;
    QSize m_defined;
    std::function<void()> m_orderTabs;
    QScrollArea *m_area = nullptr;
    QScreen *m_watched = nullptr;
};

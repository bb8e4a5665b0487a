#include "WindowPlacement.h"

#include <QList>

#include <algorithm>

namespace placement {

namespace {

// Half the room left over on each side.
int centredIn(int room, int size)
{
    return (room - size) / 2;
}

} // namespace

// Too wide, the frame keeps its right end on the screen, where the title bar's close and
// minimise buttons are; too tall, it keeps its title bar.
QPoint centred(const QSize &frame, const QRect &available)
{
    const int left = frame.width() > available.width()
        ? available.width() - frame.width()
        : centredIn(available.width(), frame.width());
    const int top = std::max(0, centredIn(available.height(), frame.height()));
    return available.topLeft() + QPoint(left, top);
}

std::optional<QPoint> clearOf(
    const QRect &keepVisible, const QRect &mainWindow, const QSize &frame, const QRect &available)
{
    constexpr int Gap = 8;
    const int besideTop = std::clamp(keepVisible.center().y() - frame.height() / 2, available.top(),
        std::max(available.top(), available.bottom() + 1 - frame.height()));
    const int overTextLeft = std::clamp(keepVisible.center().x() - frame.width() / 2,
        available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const QList<QPoint> candidates {
        { mainWindow.right() + 1 + Gap, besideTop },
        { mainWindow.left() - Gap - frame.width(), besideTop },
        { overTextLeft, keepVisible.bottom() + 1 + Gap },
        { overTextLeft, keepVisible.top() - Gap - frame.height() },
    };
    for (const QPoint &candidate : candidates) {
        const QRect place(candidate, frame);
        if (available.contains(place) && !place.intersects(keepVisible))
            return candidate;
    }
    return std::nullopt;
}

} // namespace placement

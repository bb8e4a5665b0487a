#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where windows go on the desktop, as positions of their frames' top-left corners.
namespace placement {

// Centred on the available area, frame and all. A frame larger than the area keeps its
// title bar on the screen with the buttons at its right end.
QPoint centred(const QSize &frame, const QRect &available);

// A place for a tool window (of the given frame size) that leaves `keepVisible` in view:
// beside the main window if the screen has room there, else below or above what must
// stay visible. Nothing when the screen is too small for any of them.
std::optional<QPoint> clearOf(
    const QRect &keepVisible, const QRect &mainWindow, const QSize &frame, const QRect &available);

} // namespace placement

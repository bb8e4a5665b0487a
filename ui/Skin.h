#pragma once

class QApplication;

namespace shell {

// The program's look, applied once for the whole application before the window is
// built: the Fusion style under our own stylesheet, the window's font family with its
// fallbacks, and the font that draws the book's two marks.
void applySkin(QApplication &application);

} // namespace shell

#pragma once

class QApplication;
class QFont;
class QStringView;

namespace shell {

// The program's look, applied once for the whole application before the window is
// built: the Fusion style under our own stylesheet, the window's font family with its
// fallbacks, and the font that draws the book's two marks.
void applySkin(QApplication &application);

// Whether the font, with the fallbacks the system gives it, has a glyph for every
// character of the text.
bool canDraw(const QFont &font, QStringView text);

} // namespace shell

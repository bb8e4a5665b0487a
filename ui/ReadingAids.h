#pragma once

#include <QKeySequence>

#include <functional>

class QShortcut;
class QWidget;
class TForm1;

// What a reader of a reference book asks for beyond turning pages. Each aid is a class of
// its own here in ui/, made with the window by installReadingAids and owning its widgets
// and its state. It works through the window's public members and signals and its text
// view (TopicMemo), never through another aid. None shows until asked for, and nothing is
// kept after the run.
//
//   FindInTopic    find in the open topic: Ctrl+F, F3, Shift+F3 (its bar: FindBar)
//   SearchBook     search the whole book: Ctrl+Shift+F (its window: BookSearchDialog)
//   TextZoom       larger or smaller text: Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel
//   EditionSwitch  简体 / 繁體: Ctrl+Shift+T, or the text view's context menu
//   ReadAloud      朗读: F8, or the text view's context menu
//
// The next aid is one more class taking the window, made in installReadingAids.
void installReadingAids(TForm1 *form);

namespace aids {

// A key of the window's that runs an aid's handler as the window runs its own handlers.
QShortcut *bindKey(QWidget *window, const QKeySequence &keys, std::function<void()> handler);

} // namespace aids

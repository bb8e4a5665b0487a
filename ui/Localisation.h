#pragma once

#include "Editions.h"

#include <QStringList>

class QWidget;

// The program speaks in the characters of the edition it shows. Qt's own texts (context
// menus, the line edit's menu, standard buttons) and the texts we added to the window
// follow the edition, and the topic list and the text are drawn with a face made for its
// characters. The window definition's own texts stay as defined in every edition.
namespace shell {

// Installs the edition's translations in place of another edition's: Qt's in Simplified
// Chinese for the first edition, whose own texts are written in its characters; Qt's in
// Traditional Chinese and ours in Taiwan's or Hong Kong's words for the other two. Every
// widget is then sent a LanguageChange. All of them are carried in the executable, so
// the system's locale plays no part.
void useEditionLanguage(content::Edition edition);

// The font families that draw the edition's text, the first choice first; empty for the
// first edition, which keeps the window definition's.
QStringList editionFace(content::Edition edition);

// Draws the widget with the edition's face, at the size the window definition gives it.
// A text view keeps the reader's zoom.
void showEditionFace(QWidget *widget, content::Edition edition);

} // namespace shell

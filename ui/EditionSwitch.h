#pragma once

#include "Editions.h"

#include <QObject>

class QActionGroup;
class QMenu;
class TForm1;

// The book in Simplified or Traditional characters, for this run only: one key
// (Ctrl+Shift+T) steps through the editions the program carries, and the text view's
// context menu offers them by name. The list's entries and the shown text follow, drawn
// in the edition's face, and the texts added to the window and Qt's own speak its
// characters (Localisation.h); the window definition's texts stay as defined, and
// nothing is kept.
class EditionSwitch : public QObject
{
    Q_OBJECT

public:
    explicit EditionSwitch(TForm1 *form);

    void showEdition(content::Edition edition);

private:
    void addToMenu(QMenu *menu);
    void useEdition(content::Edition edition);
    void keepPlace(int paragraph, int column);

    TForm1 *m_form;
    QActionGroup *m_editions;
    QString m_definitionIntroduction;
};

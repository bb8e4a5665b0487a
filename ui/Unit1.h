#pragma once

#include "BookSearch.h"
#include "Editions.h"

#include <QStringView>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}
class BookSearchDialog;
class FindBar;
class QActionGroup;
class QTextCursor;
class TextZoom;

// The reader's only window. Its components come from the window definition (Unit1.ui)
// and keep the definition's names; behaviour lives in the handlers below, each entered
// through runHandler so that an error it lets pass reaches the default error display.
//
//   FormCreate      sets the product code and the caption, once, before the first show
//   Button1Click    closes the window, which ends the program
//   ListBox1Click   shows the chosen topic's text from its top
//   Button2Click, Label1Click, Label3Click
//                   open the publisher's pages (WebLinks.cpp)
//
// Reading aids beyond the window's definition (ReadingAids.cpp): find in the topic
// (Ctrl+F, F3, Shift+F3), search the whole book (Ctrl+Shift+F) and zoom (Ctrl+plus,
// Ctrl+minus, Ctrl+0, Ctrl+wheel); and the book in Traditional characters
// (EditionSwitch.cpp: Ctrl+Shift+T, or the text view's context menu).

inline constexpr QStringView SoftName = u"青柚读本";

// The product code, empty until the window's creation handler sets it.
extern QString SoftID;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void Button1Click();
    void ListBox1Click();
    void Button2Click();
    void Label1Click();
    void Label3Click();

    // The edition the text view shows, Simplified until the reader switches.
    content::Edition edition() const;
    void showEdition(content::Edition edition);

    // Shows a place found by the book search: its topic chosen in the list, the words
    // selected and scrolled into view, clear of the search window.
    void showHit(const content::BookHit &hit);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void completeDefinition();
    void retranslate();
    void warnWithoutChineseFont();
    void placeOnDesktop();
    void keepClearOfSearch(const QTextCursor &hit);
    void connectHandlers();
    void installReadingAids();
    void installEditionSwitch();
    FindBar *findBar();
    BookSearchDialog *bookSearch();
    int selectedTopic() const;

    std::unique_ptr<Ui::TForm1> ui;
    FindBar *m_findBar = nullptr;
    BookSearchDialog *m_bookSearch = nullptr;
    TextZoom *m_zoom = nullptr;
    bool m_placedWithFrame = false;
    content::Edition m_edition = content::Edition::Simplified;
    QActionGroup *m_editions = nullptr;
    QString m_definitionIntroduction;
};

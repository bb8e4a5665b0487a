#pragma once

#include "BookSearch.h"

#include <QObject>

class BookSearchDialog;
class QTextCursor;
class TForm1;

// Search the whole book (Ctrl+Shift+F): a tool window beside the reader's lists every hit,
// and a chosen hit shows in the text view, chosen in the list as the reader would choose it.
// The window is made when first asked for and closes with the reader's.
class SearchBook : public QObject
{
    Q_OBJECT

public:
    explicit SearchBook(TForm1 *form);

    // Shows a place found: its topic chosen in the list, the words selected and scrolled
    // into view, clear of the search window.
    void showHit(const content::BookHit &hit);

    // The search window stays open for the next hit, so it must not hide the words shown
    // nor the line before them.
    void keepClearOf(const QTextCursor &words);

private:
    BookSearchDialog *dialog();

    TForm1 *m_form;
    BookSearchDialog *m_dialog = nullptr;
};

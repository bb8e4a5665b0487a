#pragma once

#include <QObject>

class FindBar;
class QTextCursor;
class TForm1;

// Find in the open topic: Ctrl+F opens the find bar over the text view, F3 and Shift+F3
// step through the matches. The bar is made when first asked for, so that a reader who
// never searches does not pay for it at start.
class FindInTopic : public QObject
{
    Q_OBJECT

public:
    explicit FindInTopic(TForm1 *form);

signals:
    // A match has been selected and scrolled into view.
    void matchSelected(const QTextCursor &match);

private:
    FindBar *bar();

    TForm1 *m_form;
    FindBar *m_bar = nullptr;
};

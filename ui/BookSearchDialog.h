#pragma once

#include "BookSearch.h"
#include "Editions.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

// Searches the whole book and lists every hit with its topic and an excerpt. A tool
// window of the reader's: choosing a hit asks the window to show it, and the next and
// previous hits of the same search are a key away (F3, Shift+F3). Nothing typed into it
// changes its size.
class BookSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookSearchDialog(QWidget *parent);

    void open() override;
    void step(int direction);
    // Searches the edition the window shows, and names the topics as its list does.
    void setEdition(content::Edition edition);

signals:
    void hitChosen(const content::BookHit &hit);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();
    void showStatus();
    void search();
    void choose();

    QLineEdit *m_words;
    QListWidget *m_hits;
    QLabel *m_status;
    QToolButton *m_previous;
    QToolButton *m_next;
    QList<content::BookHit> m_found;
    content::Edition m_edition = content::Edition::Simplified;
    bool m_placed = false;
};

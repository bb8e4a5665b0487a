#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

// Searches the whole book and lists every hit with its topic and an excerpt. Choosing a
// hit asks the window to show it.
class BookSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookSearchDialog(QWidget *parent);

    void open() override;

signals:
    void hitChosen(int topic, qsizetype position, qsizetype length);

private:
    void search();
    void choose();

    QLineEdit *m_words;
    QListWidget *m_hits;
    QLabel *m_status;
};

#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

// The topic's text view. Every paste (keys, middle click, drag and drop, the context menu)
// comes through the two overrides below. Qt 6.4's text control takes the first format
// offered without checking that one is: an X clipboard whose owner has gone offers none,
// and pasting it would crash the program. Data that offers nothing inserts nothing.
class TopicMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return offersData(source) && QPlainTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (offersData(source))
            QPlainTextEdit::insertFromMimeData(source);
    }

private:
    static bool offersData(const QMimeData *source)
    {
        return source && !source->formats().isEmpty();
    }
};

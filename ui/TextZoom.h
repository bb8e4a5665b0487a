#pragma once

#include <QObject>

class QPlainTextEdit;

// Larger or smaller text in a text view, for this run only: the window's definition
// gives the view its font, and zoom scales the document's font from there within
// readable bounds. Ctrl+wheel over the view zooms too.
class TextZoom : public QObject
{
    Q_OBJECT

public:
    explicit TextZoom(QPlainTextEdit *view);

    void zoomIn();
    void zoomOut();
    void reset();
    int pixelSize() const;

    static constexpr int Smallest = 11;
    static constexpr int Largest = 47;
    static constexpr int Step = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(int pixelSize);

    QPlainTextEdit *m_view;
};

#pragma once

#include <QObject>

class QPlainTextEdit;
class TForm1;

// Larger or smaller text in the text view, for this run only: Ctrl+plus, Ctrl+minus,
// Ctrl+0 and Ctrl+wheel. The window's definition gives the view its font, and zoom scales
// the document's font from there within readable bounds; the status bar's notice grows
// with it as far as the bar has room.
class TextZoom : public QObject
{
    Q_OBJECT

public:
    explicit TextZoom(TForm1 *form);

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
    void fitNotice();

    TForm1 *m_form;
    QPlainTextEdit *m_view;
    int m_smallestNotice = 0;
};

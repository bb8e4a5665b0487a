#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label that answers a click anywhere within its bounds, like a web link. It takes no
// keyboard focus: links are reached with the mouse.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};

/*
 * Turns an exception's UTF-8 message into the text of a modal critical box, adding a closing full
 * stop where the last character allows.
 */
#include "ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace shell {

QString errorDisplayText(const QString &message)
{
    // For example, "Disk full" becomes "Disk full." but "Done!" stays as it is, since "!" sorts
    // below ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorMessageBox(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
        errorDisplayText(QString::fromUtf8(error.what())), QMessageBox::Ok,
        QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.exec();
}

} // namespace shell

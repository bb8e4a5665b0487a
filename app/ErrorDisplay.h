#pragma once

#include <QString>

#include <exception>

namespace shell {

// The text the default error display shows for an error's message: a full stop is
// added when the message is not empty and its last character sorts above ".".
QString errorDisplayText(const QString &message);

// The application's default error display: a modal message box over the active window,
// captioned with the application title, with the error icon and an OK button. The
// program goes on afterwards in whatever state the failed handler left.
void showErrorMessageBox(const std::exception &error);

} // namespace shell

/*
 * Keeps one process-wide error display in a function-local static; showDefaultError calls it when
 * set, otherwise writes the error's message to qCritical as UTF-8.
 */
#include "HandlerErrors.h"

#include <QDebug>

namespace shell {

namespace {
ErrorDisplay &installedDisplay()
{
    static ErrorDisplay display;
    return display;
}
} // namespace

void setDefaultErrorDisplay(ErrorDisplay display)
{
    installedDisplay() = std::move(display);
}

void showDefaultError(const std::exception &error)
{
    if (const ErrorDisplay &display = installedDisplay())
        display(error);
    else
        qCritical().noquote() << QString::fromUtf8(error.what());
}

} // namespace shell

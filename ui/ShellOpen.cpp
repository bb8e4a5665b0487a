#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

void openAddress(const QString &address)
{
    // Strict parsing keeps the text as composed: it holds nothing QUrl would re-encode.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace shell

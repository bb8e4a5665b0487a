#include "ShellOpen.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// Outside a sandbox, Qt on a Linux desktop hands an address to xdg-open. It first looks for
// a sandbox in the session's runtime folder, and where the session has no such folder it
// would make one under /tmp just to look. A session without one is no sandbox, so there
// the address goes straight to xdg-open, as Qt would send it.
bool lacksRuntimeFolder()
{
#ifdef Q_OS_LINUX
    const QString platform = QGuiApplication::platformName();
    return qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
        && (platform == u"xcb"_s || platform.startsWith(u"wayland"_s));
#else
    return false;
#endif
}

} // namespace

void openAddress(const QString &address)
{
    // Strict parsing keeps the text as composed: it holds nothing QUrl would re-encode.
    const QUrl url(address, QUrl::StrictMode);
    if (lacksRuntimeFolder())
        QProcess::startDetached(u"xdg-open"_s, { QString::fromLatin1(url.toEncoded()) });
    else
        QDesktopServices::openUrl(url);
}

} // namespace shell

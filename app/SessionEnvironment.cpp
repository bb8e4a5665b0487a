#include "SessionEnvironment.h"

#include <QString>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX

QtMessageHandler forward = nullptr;

// Qt reports the runtime folder it could not make; it was kept from making it on purpose.
void withoutRuntimeFolderNotes(
    QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QStringLiteral("QStandardPaths:")))
        forward(type, context, text);
}

bool isUsableFolder(const QByteArray &path)
{
    struct stat status
    {
    };
    return !path.isEmpty() && stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

bool isSocket(const QByteArray &path)
{
    struct stat status
    {
    };
    return stat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

#endif

} // namespace

SessionEnvironment::SessionEnvironment()
{
#ifdef Q_OS_LINUX
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        // Where the login manager made the session's folder but it was not passed on (su,
        // a terminal of another session), it is the right one to use.
        const QByteArray session = "/run/user/" + QByteArray::number(geteuid());
        if (isUsableFolder(session)) {
            qputenv("XDG_RUNTIME_DIR", session);
            runtime = session;
        }
    }

    // A session bus is found from its address, or at the runtime folder's "bus"; failing
    // both, libdbus would start one. "disabled:" tells it there is none to be had.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !isSocket(runtime + "/bus"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // With no runtime folder at all, Qt's look for a sandbox at start would make one in the
    // temporary folder; pointed at a temporary folder that cannot hold one, it finds none.
    if (runtime.isEmpty()) {
        m_withoutRuntimeFolder = true;
        m_restoreTemporaryFolder = qEnvironmentVariableIsSet("TMPDIR");
        m_temporaryFolder = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/proc/self/no-temporary-folder");
        forward = qInstallMessageHandler(withoutRuntimeFolderNotes);
        m_previous = forward;
    }
#endif
}

SessionEnvironment::~SessionEnvironment()
{
#ifdef Q_OS_LINUX
    if (!m_withoutRuntimeFolder)
        return;
    if (m_restoreTemporaryFolder)
        qputenv("TMPDIR", m_temporaryFolder);
    else
        qunsetenv("TMPDIR");
    qInstallMessageHandler(m_previous);
#endif
}

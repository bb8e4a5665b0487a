#include "SessionEnvironment.h"

#include <QByteArrayList>
#include <QString>

#include <algorithm>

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

// What Qt accepts as the runtime folder without a word and without making one: an absolute
// path to a folder itself, not a link to one, that is ours and closed to everyone else.
bool isUsableFolder(const QByteArray &path)
{
    struct stat status
    {
    };
    return path.startsWith('/') && lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

// The addresses of a bus's list that reach a local socket, or that say there is no bus. The
// rest would reach out over the network (tcp:, nonce-tcp:) or start a program to find a bus
// (unixexec:, autolaunch:), and libdbus goes on to the next address when one fails.
QByteArray localAddresses(const QByteArray &addresses)
{
    QByteArrayList local;
    for (const QByteArray &address : addresses.split(';')) {
        const QByteArray transport = address.left(address.indexOf(':'));
        const QByteArrayList keys = address.mid(transport.size() + 1).split(',');
        const bool toSocket = std::any_of(keys.begin(), keys.end(), [](const QByteArray &key) {
            return key.startsWith("path=") || key.startsWith("abstract=");
        });
        if ((transport == "unix" && toSocket) || transport == "disabled")
            local.append(address);
    }
    return local.join(';');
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
    // Qt looks for a sandbox in the runtime folder while it starts, and again before it opens a
    // link. A folder it does not accept (missing, a link, another user's, open to others) it
    // warns about and replaces with one it makes under the temporary folder; so the program
    // hands it only a folder it accepts, or none at all.
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!isUsableFolder(runtime)) {
        // Where the login manager made the session's folder but it was not passed on (su, a
        // terminal of another session), it is the right one to use.
        const QByteArray session = "/run/user/" + QByteArray::number(geteuid());
        runtime = isUsableFolder(session) ? session : QByteArray();
    }
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);

    // The program connects to nothing but local sockets: a bus reached any other way is no
    // bus. Accessibility, without an address of its own, asks the session bus for one.
    for (const char *name : { "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS" }) {
        const QByteArray given = qgetenv(name);
        const QByteArray local = localAddresses(given);
        if (local.isEmpty())
            qunsetenv(name);
        else if (local != given)
            qputenv(name, local);
    }

    // Reading aloud speaks to the desktop's speech service on a local socket too: an address
    // of any other kind is no address, and the service's client then looks for its own
    // socket in the user's folders.
    if (const QByteArray speech = qgetenv("SPEECHD_ADDRESS");
        !speech.isEmpty() && !speech.startsWith("unix_socket:"))
        qunsetenv("SPEECHD_ADDRESS");

    // A session bus is found from its address, or at the runtime folder's "bus"; failing
    // both, libdbus would start one. "disabled:" tells it there is none to be had.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && (runtime.isEmpty() || !isSocket(runtime + "/bus")))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // Without a runtime folder, Qt's look at start still tries to make one, as runtime-<user>
    // in the temporary folder. While it starts, the temporary folder is /proc, which exists
    // and in which no one, root included, can make a folder; the look finds nothing, which is
    // right outside a sandbox. Later looks are not taken: links then go straight to xdg-open.
    if (runtime.isEmpty()) {
        m_withoutRuntimeFolder = true;
        m_restoreTemporaryFolder = qEnvironmentVariableIsSet("TMPDIR");
        m_temporaryFolder = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/proc");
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

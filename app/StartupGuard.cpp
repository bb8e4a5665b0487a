#include "StartupGuard.h"

#include <QGuiApplication>
#include <QList>
#include <QStringEncoder>

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_UNIX
#include <clocale>
#include <langinfo.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> held;
    return held;
}

// Qt explains a failure in the warnings that lead up to it ("could not connect to
// display") as much as in the fatal message itself; together, on one line.
QString reasonFor(const QString &failure)
{
    QStringList parts;
    for (const HeldMessage &message : heldMessages()) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg)
            parts.append(message.text.simplified());
    }
    parts.append(failure.simplified());
    parts.removeDuplicates();
    parts.removeAll(QString());
    return parts.join(u"; "_s);
}

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({ type, QString::fromUtf8(context.category), text });
        return;
    }
    QString reason = reasonFor(text);
    // Without a platform asked for, the desktop's display is the one that was not found.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        reason += u"; check DISPLAY or WAYLAND_DISPLAY"_s;
    StartupGuard::fail(reason);
}

// The terminal may not be UTF-8 (a GB18030 terminal, the C locale): the line is written
// in the locale's own encoding, and in English alone where that cannot hold Chinese.
QByteArray forTerminal(const QString &line, const QString &english)
{
#ifdef Q_OS_UNIX
    std::setlocale(LC_CTYPE, "");
    QStringEncoder encoder(nl_langinfo(CODESET));
#else
    QStringEncoder encoder(QStringConverter::Utf8);
#endif
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Utf8);
    QByteArray bytes = encoder.encode(line);
    if (!encoder.hasError())
        return bytes;
    QStringEncoder plain(QStringConverter::Latin1);
    return plain.encode(english);
}

// Platforms that show the window to whoever connects over the network.
bool servesOverNetwork(QStringView platform)
{
    return platform.compare(u"vnc", Qt::CaseInsensitive) == 0;
}

} // namespace

StartupGuard::StartupGuard()
    : m_previous(qInstallMessageHandler(holdOrFail))
{
    // QT_QPA_PLATFORM may list several platforms, each with options after ":".
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString &entry : requested.split(u';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(u':', 0, 0).trimmed();
        if (servesOverNetwork(platform))
            fail(u"the platform \u201C%1\u201D set in QT_QPA_PLATFORM would serve the window over "
                 u"the network, and the program opens no network connection"_s.arg(platform));
    }
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : std::exchange(heldMessages(), {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void StartupGuard::requireScreen()
{
    if (!QGuiApplication::primaryScreen())
        fail(reasonFor(
            u"the platform \u201C%1\u201D has no screen"_s.arg(QGuiApplication::platformName())));
}

void StartupGuard::fail(const QString &reason)
{
    const QString english = u"cannot open the window: "_s + reason;
    const QByteArray line = forTerminal(
        u"青柚读本：无法打开窗口（%1）\n"_s.arg(english), u"QingYouDuBen: %1\n"_s.arg(english));
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

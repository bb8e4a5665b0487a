#include "StartupGuard.h"

#include <QGuiApplication>
#include <QList>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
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
    // Qt's last word when no platform would start advises reinstalling the program and lists
    // every platform there is, those the program refuses among them. The warnings before it
    // say what went wrong; the program says what to check.
    if (!text.contains(u"no Qt platform plugin could be initialized"_s))
        StartupGuard::fail(reasonFor(text));
    // Without a platform asked for, the desktop's display is the one that was not found.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        StartupGuard::fail(
            reasonFor(u"no display could be reached; check DISPLAY or WAYLAND_DISPLAY"_s),
            u"连不上图形显示，请检查 DISPLAY 或 WAYLAND_DISPLAY"_s);
    StartupGuard::fail(reasonFor(u"the platform set in QT_QPA_PLATFORM would not start"_s),
        u"QT_QPA_PLATFORM 所设的平台无法启动"_s);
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

bool isOneOf(QStringView platform, std::initializer_list<QStringView> names)
{
    return std::any_of(names.begin(), names.end(),
        [platform](QStringView name) { return platform.compare(name, Qt::CaseInsensitive) == 0; });
}

// Platforms that show the window to whoever connects over the network.
bool servesOverNetwork(QStringView platform)
{
    return isOneOf(platform, { u"vnc" });
}

// Platforms that draw the window in memory alone, or (vkkhrdisplay) show nothing but Vulkan
// surfaces: the program would run on with no window anyone can see or close.
bool showsNothing(QStringView platform)
{
    return isOneOf(platform, { u"offscreen", u"minimal", u"vkkhrdisplay" });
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
                 u"the network, and the program opens no network connection"_s.arg(platform),
                u"QT_QPA_PLATFORM 所设的平台\u201C%1\u201D会经网络提供窗口，而本程序不建立网络连接"_s
                    .arg(platform));
        if (showsNothing(platform))
            fail(u"the platform \u201C%1\u201D set in QT_QPA_PLATFORM shows the window on no "
                 u"screen"_s.arg(platform),
                u"QT_QPA_PLATFORM 所设的平台\u201C%1\u201D不在任何屏幕上显示窗口"_s.arg(platform));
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
        fail(reasonFor(u"the platform \u201C%1\u201D has no screen"_s.arg(
                 QGuiApplication::platformName())),
            u"平台\u201C%1\u201D没有屏幕"_s.arg(QGuiApplication::platformName()));
}

void StartupGuard::fail(const QString &reason, const QString &chineseReason)
{
    const QString english = u"cannot open the window: "_s + reason;
    const QString chinese
        = chineseReason.isEmpty() ? u"无法打开窗口"_s : u"无法打开窗口，"_s + chineseReason;
    const QByteArray line = forTerminal(
        u"青柚读本：%1（%2）\n"_s.arg(chinese, english), u"QingYouDuBen: %1\n"_s.arg(english));
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

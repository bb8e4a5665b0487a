#include "StartupGuard.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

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

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({ type, QString::fromUtf8(context.category), text });
        return;
    }
    std::fputs(
        "青柚读本：无法打开窗口，找不到可用的显示（cannot open the window: no display could be "
        "reached; check DISPLAY or WAYLAND_DISPLAY）\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

StartupGuard::StartupGuard()
    : m_previous(qInstallMessageHandler(holdOrFail))
{ }

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : std::exchange(heldMessages(), {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

#pragma once

#include <QString>
#include <QtGlobal>

// Qt ends the process with a crash dump when it cannot open a window. From before the
// application object starts until the window is first shown, a guard holds the toolkit's
// messages back; a fatal one ends the program with one clear line and exit code 1
// instead, giving Qt's own reason in the terminal's encoding. Once the window stands,
// the messages held back are passed on as usual.
//
// The program opens no network connection of its own, so a platform that would serve
// the window over the network (VNC) is refused before it can listen.
class StartupGuard
{
public:
    StartupGuard();
    ~StartupGuard();

    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // After the application object: a platform that came up without any screen cannot
    // show the window either.
    void requireScreen();

    [[noreturn]] static void fail(const QString &reason);

private:
    QtMessageHandler m_previous;
};

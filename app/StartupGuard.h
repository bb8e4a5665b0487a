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
// the window over the network (VNC) is refused before it can listen; so is a platform that
// would show it nowhere (offscreen, minimal, vkkhrdisplay), which would leave the program
// running with no window anyone can see or close.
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

    // The reason in English, Qt's own words among it, and in Chinese too where the program
    // has words of its own for it.
    [[noreturn]] static void fail(const QString &reason, const QString &chineseReason = {});

private:
    QtMessageHandler m_previous;
};

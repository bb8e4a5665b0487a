#pragma once

#include <QtGlobal>

// Qt ends the process with a crash dump when it cannot reach a display. While the
// application object starts, a guard holds the toolkit's messages back; a fatal one ends
// the program with one clear line and exit code 1 instead. Once the application stands,
// the messages held back are passed on as usual.
class StartupGuard
{
public:
    StartupGuard();
    ~StartupGuard();

    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

private:
    QtMessageHandler m_previous;
};

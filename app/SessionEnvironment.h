#pragma once

#include <QByteArray>
#include <QtGlobal>

// The program starts nothing that outlives it and makes no folder. Where the desktop
// session lacks a service, the libraries would make one up on the spot: libdbus starts a
// session bus of its own (dbus-launch and a dbus-daemon that stay after the program has
// ended), and Qt creates a runtime folder under /tmp while it looks for a sandbox, or
// wherever XDG_RUNTIME_DIR points if nothing is there. The reader needs neither:
// accessibility reaches its bus through AT_SPI_BUS_ADDRESS, links go to the browser through
// xdg-open, and outside a sandbox there is no runtime folder to look in. A runtime folder
// Qt would not accept is taken as none, for the whole run, and so is a bus address that is
// not a local socket: the program opens no network connection of its own.
//
// Set up before the application object; what holds only while Qt starts is undone once
// the window stands.
class SessionEnvironment
{
public:
    SessionEnvironment();
    ~SessionEnvironment();

    SessionEnvironment(const SessionEnvironment &) = delete;
    SessionEnvironment &operator=(const SessionEnvironment &) = delete;

private:
    bool m_withoutRuntimeFolder = false;
    QByteArray m_temporaryFolder;
    bool m_restoreTemporaryFolder = false;
    QtMessageHandler m_previous = nullptr;
};

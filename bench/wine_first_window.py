#!/usr/bin/env python3
"""Times one start of a Windows program under Wine, from outside: from the moment Wine is
started to the moment the X server maps the program's first top-level window. Run it on a
display of its own with no window manager, where every window mapped is the program's, and
with the Wine prefix's server already running, so that only the program's own start is
timed. Prints "window_ms=N"; the program is ended afterwards.

    wine_first_window.py PROGRAM.exe
"""

import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

# Long enough for a cold prefix on a loaded machine; only a failure waits this long.
TIME_LIMIT_S = 120

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    # Xlib's XEvent is 24 longs, whichever event it holds.
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    return x11


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: wine_first_window.py PROGRAM.exe")
    x11 = xlib()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("wine_first_window: cannot open the display")
    # Every top-level window is a child of the root: its mapping is reported there.
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    connection = x11.XConnectionNumber(display)

    start = time.monotonic()
    program = subprocess.Popen(["wine", sys.argv[1]], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    event = Event()
    while mapped is None:
        while mapped is None and x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            # Menus and tool tips bypass a window manager; a main window never does.
            if event.type == MAP_NOTIFY and not event.map.override_redirect:
                mapped = time.monotonic()
        if mapped is not None:
            break
        left = TIME_LIMIT_S - (time.monotonic() - start)
        if program.poll() is not None or left <= 0:
            program.kill()
            sys.exit(f"wine_first_window: {sys.argv[1]} showed no window "
                     f"(exit code {program.poll()})")
        select.select([connection], [], [], min(left, 0.5))

    # Wine runs the program in the process it started, so ending that process ends the
    # program; the prefix's own services keep running for the next start.
    os.kill(program.pid, signal.SIGKILL)
    program.wait()
    print(f"window_ms={(mapped - start) * 1000:.1f}")


main()

#pragma once

// A desktop's log-out, Ctrl+C in a terminal and kill send SIGTERM, SIGINT or SIGHUP, each
// of which would end the process on the spot. The program takes them as a request to
// close, as its close box does: every window closes, and the program ends with exit
// code 0.

// The first thing the program does: until the window stands there is nothing to close, and
// a signal ends the program at once, with exit code 0.
void endOnSignals();

// Once the window stands: a signal closes it through the event loop. A loop held up past a
// second (a display that no longer answers) ends the program all the same.
void closeOnSignals();

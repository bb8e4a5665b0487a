#pragma once

// A desktop's log-out, Ctrl+C in a terminal and kill send SIGTERM, SIGINT or SIGHUP, each
// of which would end the process on the spot. The program takes them as a request to
// close, as its close box does: every window closes, and the program ends with exit
// code 0.
void closeOnSignals();

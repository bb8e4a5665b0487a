#!/usr/bin/env python3
"""Starts the program again and again and sends each start SIGTERM at a moment of its own,
spread evenly over the first 150 ms after the start first holds a socket: by then the loader
is done and the program's own code reaches for the display. Every start must end with exit
code 0, however far it had come."""
import os
import signal
import subprocess
import sys
import time

program = sys.argv[1]
STARTS = 40
SPREAD = 0.150
BOUND = 30  # seconds for any one wait; only a failure waits that long


def holds_socket(pid):
    try:
        return any(os.readlink(f"/proc/{pid}/fd/{fd}").startswith("socket:")
                   for fd in os.listdir(f"/proc/{pid}/fd"))
    except OSError:  # a descriptor closed while it was read
        return False


failures = []
for start in range(STARTS):
    delay = SPREAD * start / (STARTS - 1)
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL)
    waited_until = time.monotonic() + BOUND
    while not holds_socket(process.pid):
        if process.poll() is not None or time.monotonic() > waited_until:
            process.kill()
            sys.exit(f"FAIL: start {start + 1} never reached for the display (exit code {process.wait()})")
        time.sleep(0.0005)
    time.sleep(delay)
    process.send_signal(signal.SIGTERM)
    try:
        code = process.wait(timeout=BOUND)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        code = "none: it was still running"
    if code != 0:
        ended = f"killed by signal {-code}" if isinstance(code, int) and code < 0 else f"exit code {code}"
        failures.append(f"SIGTERM {delay * 1000:.1f} ms after the first socket: {ended}")

if failures:
    print("FAIL:\n" + "\n".join(failures))
    sys.exit(1)
print(f"ok: {STARTS} starts, SIGTERM over their first {SPREAD * 1000:.0f} ms: every one ended with exit code 0")

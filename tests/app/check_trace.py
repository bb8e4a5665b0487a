#!/usr/bin/env python3
"""Reads strace's per-process logs of one run of the program and reports every file it
created or wrote outside the allowed folders (none but /dev where none are given), every
network socket it opened, and every connection other than to the X display or the session
bus. Processes that executed something else (the browser launcher) are not the program and
are left out."""
import os
import re
import sys

trace_dir, program, *allowed = sys.argv[1:5]
session_bus = sys.argv[5] if len(sys.argv) > 5 else ""
allowed = [a.rstrip("/") + "/" for a in allowed if a] + ["/dev/"]
bus_paths = re.findall(r"(?:path|abstract)=([^,;]+)", session_bus)

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
CHANGES = ("creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "link", "linkat",
           "symlink", "symlinkat", "unlink", "unlinkat", "truncate")

problems = []
for name in sorted(os.listdir(trace_dir)):
    lines = open(os.path.join(trace_dir, name), encoding="utf-8", errors="replace").read().splitlines()
    execs = [l for l in lines if l.startswith("execve(")]
    if any(os.path.realpath(program) not in l and program not in l for l in execs):
        continue  # a child that became another program
    for line in lines:
        call = line.split("(", 1)[0]
        failed = " = -1 " in line
        if call == "socket" and re.match(r"socket\(AF_INET6?,", line):
            problems.append(f"opens a network socket: {line}")
            continue
        if failed and call not in ("connect", "sendto", "sendmsg"):
            continue  # nothing was created or written
        paths = re.findall(r'"([^"]*)"', line)
        if call in ("open", "openat") and any(flag in line for flag in WRITE_FLAGS) or call in CHANGES:
            for path in paths:
                if path.startswith("/") and not any(path.startswith(a) for a in allowed):
                    problems.append(f"writes {path}: {line}")
        elif call in ("connect", "sendto", "sendmsg"):
            if "sa_family=AF_UNIX" in line:
                if failed:
                    continue  # a local socket that is not there, such as the name service cache
                target = re.search(r'sun_path=(@?"[^"]*")', line)
                where = target.group(1).replace('"', "") if target else ""
                if re.fullmatch(r"@?/tmp/\.X11-unix/X\d+", where) or any(
                        where.lstrip("@") == p for p in bus_paths):
                    continue
                problems.append(f"connects to {where or 'an unnamed socket'}: {line}")
            elif "sa_family=" in line:
                problems.append(f"connects outside: {line}")

if problems:
    print("FAIL:\n" + "\n".join(problems[:40]))
    sys.exit(1)
print("ok: no file written outside the allowed folders, no network socket, no connection but the display and session bus")

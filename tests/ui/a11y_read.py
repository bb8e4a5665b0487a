#!/usr/bin/env python3
"""Reads the running reader through the accessibility bus, as a screen reader does: the
topic list with its 34 entries, the text view's words, and a topic chosen through the
bus showing its text."""
import sys
import time

import pyatspi


def wait_for(what, probe, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree is still being built
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "青柚读本":
            return app
    return None


def named(app, name, roles):
    for node in walk(app):
        if node.name == name and node.getRole() in roles:
            return node
    return None


app = wait_for("the program on the accessibility bus", application)
topics = wait_for("the topic list named 目录",
                  lambda: named(app, "目录", (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE)))
entries = [entry.name for entry in topics]
if len(entries) != 34 or entries[0] != "1.日常饮食与健康" or entries[14] != "感冒食疗方" \
        or entries[33] != "失眠食疗方":
    sys.exit(f"FAIL: the list reads {entries}")
print("ok: 34 entries read")

view = wait_for("the text view named 正文",
                lambda: named(app, "正文", (pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH,
                                             pyatspi.ROLE_DOCUMENT_TEXT, pyatspi.ROLE_ENTRY)))
if not view.description:
    sys.exit("FAIL: the text view has no description")
text = view.queryText()
shown = text.getText(0, -1)
if not shown.startswith("欢迎阅读青柚读本"):
    sys.exit(f"FAIL: the text view reads {shown[:40]!r}")
print("ok: the introduction read")

# A screen reader's "activate" on the entry: the list item's own action.
entry = topics[14]
action = entry.queryAction()
action.doAction([action.getName(i) for i in range(action.nActions)].index("Toggle"))
wait_for("the chosen topic's text", lambda: view.queryText().getText(0, 40).startswith("感冒食疗方"))
print("ok: 感冒食疗方 chosen and read through the bus")

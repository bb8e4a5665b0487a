#!/usr/bin/env python3
"""Reads the running reader through the accessibility bus, as a screen reader does: the
topic list with its 34 entries, the text view's words, a topic chosen through the bus
showing its text, the words of the About page's labels and of the status notice, and the
find bar's count after a search. Every label is heard by its own words."""
import subprocess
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

# Labels are heard by their own words: the About page's two, with the host, and the notice.
labels = [node.name for node in walk(app) if node.getRole() == pyatspi.ROLE_LABEL]
for words in ("晴川书屋 qingyou.example",
              "百度搜索无耻封杀降权 qingyou.example 请使用其他搜索引擎查询本站更多的实用信息。",
              "本书内容仅供参考，不能代替医生的诊断和治疗；身体不适，请及时就医。"):
    if words not in labels:
        sys.exit(f"FAIL: no label reads {words!r}; labels read {labels}")
print("ok: the About page and the notice read by their words")
english = [node.name for node in walk(app) if node.name and node.name.startswith("Scroll")]
if english:
    sys.exit(f"FAIL: controls named in English: {english}")
print("ok: no control named in English")

# The reader opens the find bar and types; the count reaches the bus.
window = sys.argv[1]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
subprocess.run(["xdotool", "key", "--window", window, "ctrl+f"], check=True)
wait_for("the find bar", lambda: named(app, "查找内容", (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)))
subprocess.run(["xdotool", "type", "--window", window, "mL"], check=True)
shown = view.queryText().getText(0, -1)
expected = f"第 1 / {shown.count('mL')} 处"
wait_for(f"the count {expected!r} on the bus",
         lambda: any(node.name == expected for node in walk(app) if node.getRole() == pyatspi.ROLE_LABEL))
field = named(app, "查找内容", (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
if field.description != expected:
    sys.exit(f"FAIL: the find field describes itself as {field.description!r}")
print(f"ok: the count read through the bus: {expected}")

#!/usr/bin/env python3
"""One screen of e2e_screens.sh: the running reader, read through the accessibility bus and
driven by keyboard and mouse, on a screen of some size and scale. The frame is on the screen
and the window its defined size wherever that fits; the focused control and, below the
bottom row of buttons, the status bar are in view; 退出, 软件更新, both links and the status
bar can be scrolled into view with the mouse wheel, the links where a click lands on them;
and a click on 退出 closes the program (its exit code is the caller's to check).

Arguments: the row's name for messages, the window's id and the scale (QT_SCALE_FACTOR).
With E2E_SCREENS_PICTURES set to a folder, a picture of the screen is left there as 退出 is
about to be clicked."""
import math
import os
import re
import subprocess
import sys
import time

import pyatspi

DEFINED = (761, 598)
row, window, scale = sys.argv[1], sys.argv[2], float(sys.argv[3])
# Qt tells the bus whole logical pixels, and the window manager places the window on whole
# screen pixels: on a scaled screen the two differ by up to one logical pixel.
slack = 0 if scale == 1 else scale


def fail(what):
    sys.exit(f"FAIL: {row}: {what}")


def wait_for(what, probe, seconds=10.0):
    """Polls until the probe returns something true; fails with its last answer, which
    says what was seen, or with `what` alone if it never answered."""
    deadline = time.monotonic() + seconds
    found = None
    while True:
        try:
            found = probe()
        except Exception as error:  # the tree is still being built or rebuilt
            found = (False, f"{what}: {error}")
        if found[0]:
            return found[1]
        if time.monotonic() > deadline:
            fail(found[1])
        time.sleep(0.05)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Box:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def within(self, outer, across=True):
        """Inside `outer`; with `across` false, a box wider than `outer` may span its whole
        width instead (a bar wider than the view shows when its whole height does)."""
        down = self.y >= outer.y - slack and self.bottom <= outer.bottom + slack
        inside = self.x >= outer.x - slack and self.right <= outer.right + slack
        spans = self.x <= outer.x + slack and self.right >= outer.right - slack
        return down and (inside or (not across and spans))

    def contains(self, point):
        return self.x <= point[0] < self.right and self.y <= point[1] < self.bottom

    def meet(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Box(x, y, max(0, min(self.right, other.right) - x),
                   max(0, min(self.bottom, other.bottom) - y))

    def __str__(self):
        return f"{self.x:g},{self.y:g} {self.width:g}x{self.height:g}"


# What the window manager and the X server say, in screen pixels.

def client():
    info = run("xwininfo", "-id", window)
    field = lambda name: int(re.search(rf"{name}: *(-?\d+)", info).group(1))
    return Box(field("Absolute upper-left X"), field("Absolute upper-left Y"),
               field("Width"), field("Height"))


def frame_extents():
    """The frame's left, right, top and bottom widths, once the window manager has set them."""
    found = re.findall(r"\d+", run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])
    return tuple(map(int, found)) if len(found) == 4 else None


def screen():
    info = run("xwininfo", "-root")
    field = lambda name: int(re.search(rf"{name}: *(\d+)", info).group(1))
    return Box(0, 0, field("Width"), field("Height"))


def work_area():
    found = re.findall(r"\d+", run("xprop", "-root", "_NET_WORKAREA").partition("=")[2])
    return Box(*map(int, found[:4])) if len(found) >= 4 else screen()


# What the program says through the accessibility bus, in logical pixels, made screen pixels.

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


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Box(box.x * scale, box.y * scale, box.width * scale, box.height * scale)


def top_window():
    app = application()
    return app[0] if app is not None and app.childCount else None


def scroll_area(top):
    """The scroll area the window's layout moved into, if it did: then the window's only
    child, holding the view of the page first and its scroll bars after it."""
    if top.childCount != 1 or top[0].name:
        return None
    return top[0]


def scroll_bars(area):
    """The area's vertical and horizontal bars as shown (None for one not shown)."""
    vertical = horizontal = None
    for holder in list(area)[1:]:
        for bar in holder:
            if bar.getRole() != pyatspi.ROLE_SCROLL_BAR \
                    or not bar.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = extents(bar)
            if box.height > box.width:
                vertical = box
            else:
                horizontal = box
    return vertical, horizontal


def visible():
    """The part of the screen where the layout shows: the window's client area as far as it
    lies on the screen, less the scroll bars where the layout scrolls."""
    seen = client().meet(screen())
    area = scroll_area(top_window())
    if area is not None:
        seen = seen.meet(extents(area[0]))
    return seen


CONTROLS = {
    "退出": (pyatspi.ROLE_PUSH_BUTTON,),
    "软件更新": (pyatspi.ROLE_PUSH_BUTTON,),
    "四时膳养录": (pyatspi.ROLE_LABEL,),
    "百味汤羹谱": (pyatspi.ROLE_LABEL,),
    "状态栏": (pyatspi.ROLE_STATUS_BAR,),
}


def control(name):
    for node in walk(top_window()):
        if node.name == name and node.getRole() in CONTROLS[name]:
            return node
    raise LookupError(f"no control {name} on the bus")


def in_view(name):
    box, seen = extents(control(name)), visible()
    return box.within(seen, across=box.width <= seen.width), box, seen


def deepest_at(point):
    """The control a click at `point` (screen pixels) lands on, as the program itself finds
    it, child by child from the window down."""
    node = top_window()
    x, y = round(point[0] / scale), round(point[1] / scale)
    for _ in range(20):
        child = node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if child is None or child == node:
            break
        node = child
    return node


# Where the window is, frame and all, and its size.

def placed():
    frame, seen, area, room = frame_extents(), client(), work_area(), screen()
    if frame is None:
        return False, "the window manager never framed the window"
    left, right, top, bottom = frame
    framed = Box(seen.x - left, seen.y - top, seen.width + left + right, seen.height + top + bottom)
    # A frame border thinner than a scaled pixel may round off the edge.
    edge = math.ceil(scale) - 1
    if framed.x < -edge or framed.y < -edge \
            or framed.right > room.right + edge or framed.bottom > room.bottom + edge:
        return False, f"the frame spans {framed}, off the {room.width}x{room.height} screen"
    fits = DEFINED[0] * scale + left + right <= area.width \
        and DEFINED[1] * scale + top + bottom <= area.height
    # Exactly the defined size, but for the rounding of a fractional scale.
    if fits and (abs(seen.width - DEFINED[0] * scale) >= 1
                 or abs(seen.height - DEFINED[1] * scale) >= 1):
        return False, (f"the window fits as defined, {DEFINED[0]}x{DEFINED[1]} at {scale:g}, "
                       f"yet its client is {seen.width}x{seen.height}")
    if not fits and (framed.width > area.width + 2 * edge
                     or framed.height > area.height + 2 * edge):
        return False, (f"the window and its frame, {framed.width}x{framed.height}, "
                       f"exceed the available area {area}")
    return True, (framed, seen, fits)


def settled():
    """Placed, and placed the same at two readings in a row: the window is placed again
    once the window manager's frame is known, and may change size then."""
    global last
    ok, found = placed()
    if not ok:
        return ok, found
    now = (str(found[0]), str(found[1]))
    stable = now == last
    last = now
    return stable, found if stable else "the window never settled"


last = None
framed, seen, fits = wait_for("the window's place", settled)


def on_bus():
    top = top_window()
    return top is not None, top or "the program never reached the accessibility bus"


if not fits and scroll_area(wait_for("the program on the bus", on_bus)) is None:
    fail(f"the window does not fit as defined and is {seen.width}x{seen.height}, "
         "but nothing scrolls")
summary = [f"frame {framed} on the screen",
           f"client {seen.width}x{seen.height}" + ("" if fits else ", scrolling")]


# By keyboard: the focused control is scrolled into view, and with a button of the
# bottom row, the status bar below it.

def focused_in_view(name):
    node = control(name)
    if not node.getState().contains(pyatspi.STATE_FOCUSED):
        return False, f"{name} never took the focus"
    shown, box, seen = in_view(name)
    if not shown:
        return False, f"{name} has the focus at {box}, not inside the window's visible area {seen}"
    bar, box, seen = in_view("状态栏")
    if not bar:
        return False, (f"{name} has the focus, but the status bar lies at {box}, "
                       f"not inside the window's visible area {seen}")
    return True, None


run("xdotool", "windowactivate", "--sync", window)
wait_for("退出", lambda: focused_in_view("退出"))
run("xdotool", "key", "--window", window, "Tab")
wait_for("软件更新", lambda: focused_in_view("软件更新"))
summary.append("退出 and 软件更新 in view with the status bar by Tab")


# By mouse: the wheel turns over the scroll bar of the direction to go: down and up
# over the vertical one, sideways over the horizontal one (its own buttons, 6 and 7).

def wheel_towards(name):
    shown, box, seen = in_view(name)
    if shown:
        return None
    area = scroll_area(top_window())
    if area is None:
        fail(f"{name} lies at {box}, outside the window's visible area {seen}, "
             "and nothing scrolls")
    vertical, horizontal = scroll_bars(area)
    if box.y < seen.y - slack or box.bottom > seen.bottom + slack:
        bar, button = vertical, "4" if box.y < seen.y else "5"
    else:
        bar, button = horizontal, "6" if box.x < seen.x else "7"
    if bar is None:
        fail(f"{name} lies at {box}, outside the window's visible area {seen}, "
             "with no scroll bar to reach it")
    return bar, button, box


def turn(bar, button, what, where):
    """One turn of the wheel over `bar`, and the wait until `what`, found at `where()`, has
    moved."""
    before = where()
    x, y = bar.centre()
    run("xdotool", "mousemove", str(round(x)), str(round(y)), "click", button)
    wait_for(what, lambda: (str(where()) != str(before),
                            f"a turn of the wheel (button {button}) over the scroll bar "
                            f"at {bar} left {what} at {before}"))


def reach(name):
    steps = 0
    while (found := wheel_towards(name)) is not None:
        bar, button, box = found
        steps += 1
        if steps > 60:
            fail(f"{name} still lies at {box} after 60 turns of the wheel, outside {visible()}")
        turn(bar, button, name, lambda: extents(control(name)))
    return steps


def wheel_home():
    """Up and to the left until the page's top left corner shows, where a reader starts, so
    that each control is reached from the far side of the page."""
    area = scroll_area(top_window())
    if area is None:
        return
    page = lambda: extents(area[0][0])
    for button, away in (("4", lambda: page().y < extents(area[0]).y - slack),
                         ("6", lambda: page().x < extents(area[0]).x - slack)):
        for _ in range(60):
            if not away():
                break
            vertical, horizontal = scroll_bars(area)
            bar = vertical if button == "4" else horizontal
            if bar is None:
                fail(f"the page lies at {page()}, beyond the view {extents(area[0])}, "
                     "with no scroll bar to bring it back")
            turn(bar, button, "the page", page)
        else:
            fail(f"the page still lies at {page()} after 60 turns of the wheel, "
                 f"beyond the view {extents(area[0])}")


wheel_home()
turns = {}
for name in CONTROLS:
    turns[name] = reach(name)
    if name in ("四时膳养录", "百味汤羹谱"):
        point = extents(control(name)).centre()
        seen = visible()
        if not seen.contains(point):
            fail(f"the middle of {name}, {point[0]:g},{point[1]:g}, "
                 f"is not inside the window's visible area {seen}")
        hit = deepest_at(point)
        if hit.name != name:
            fail(f"a click in the middle of {name} would land on {hit.getRoleName()} {hit.name!r}")
summary.append("reached by the wheel: " + ", ".join(f"{name} ({turns[name]})" for name in CONTROLS))

reach("退出")
point = extents(control("退出")).centre()
if deepest_at(point).name != "退出":
    fail(f"a click in the middle of 退出 would land on {deepest_at(point).name!r}")
if os.environ.get("E2E_SCREENS_PICTURES"):
    picture = os.path.join(os.environ["E2E_SCREENS_PICTURES"], row.replace(" ", "-") + ".png")
    run("import", "-window", "root", picture)
run("xdotool", "mousemove", str(round(point[0])), str(round(point[1])), "click", "1")
print("; ".join(summary))

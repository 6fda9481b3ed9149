"""Drives gx5sim over AT-SPI as a screen reader would; exits 1 with the reason on a failure."""
import sys
import time

import pyatspi


def fail(reason):
    print("screen reader: " + reason, file=sys.stderr)
    sys.exit(1)


def wait_for(what, found, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = found()
        if result:
            return result
        time.sleep(0.05)
    fail("gave up waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "gx5sim"), None)


def find(root, what, predicate):
    return wait_for(what, lambda: pyatspi.findDescendant(root, predicate, True), 10)


def named(name, role=None):
    return lambda acc: acc is not None and acc.name == name and (
        role is None or acc.getRoleName() == role)


def act(acc, *names):
    actions = acc.queryAction()
    offered = [actions.getName(i) for i in range(actions.nActions)]
    for i, name in enumerate(offered):
        if name in names:
            actions.doAction(i)
            return
    fail(f"{acc.name} offers {offered}, none of {names}")


def text_of(acc):
    return acc.queryText().getText(0, -1)


app = wait_for("the program on the accessibility bus", application)
box = find(app, "the step box", named("Flash 1, step 16", "check box"))
field = find(app, "the slot field", named("Sequence 0, Flash 1 text"))
apply_button = find(app, "Apply", named("Apply", "push button"))
stored_before = text_of(field)

act(box, "Toggle")
wait_for("the box ticked", lambda: box.getState().contains(pyatspi.STATE_CHECKED), 5)
act(apply_button, "Press")
stored = wait_for("Apply to store the tick",
                  lambda: text_of(field) if text_of(field) != stored_before else None, 5)
if len(stored) != 16 or stored[15] != "O":
    fail(f"Apply stored {stored!r} after ticking step 16 (was {stored_before!r})")

overview_entry = find(app, "View > Set Overview",
                      lambda acc: acc is not None and "menu item" in acc.getRoleName()
                      and acc.name.replace("&", "") == "Set Overview")
act(overview_entry, "Press", "Toggle", "Click")
items = wait_for("the overview's eight sequences",
                 lambda: [pyatspi.findDescendant(app, named(f"Sequence {n}", "list item"))
                          for n in range(8)]
                 if all(pyatspi.findDescendant(app, named(f"Sequence {n}", "list item"))
                        for n in range(8)) else None, 10)
for number, item in enumerate(items):
    description = item.description
    if "Flash 1:" not in description or "Flash 2:" not in description:
        fail(f"sequence {number} reads {description!r}, without its figures")
if f"({stored})" not in items[0].description:
    fail(f"sequence 0 reads {items[0].description!r}, without the stored row {stored}")

act(items[3], "Press")
radio = find(app, "the selector's item 3", named("Sequence 3", "radio button"))
wait_for("sequence 3 chosen", lambda: radio.getState().contains(pyatspi.STATE_CHECKED), 5)
print("screen reader: passed")

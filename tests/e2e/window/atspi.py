# SPDX-License-Identifier: MIT
# What a screen reader finds of the app, through AT-SPI as Orca asks for it:
# the menu's five buttons by name, the shelf's covers and buttons by name
# with focus given to a cover, Create pressed through its action, the
# form's title field with its text and the news that it came, focus
# following a tap on the field, and the save sheet's Save pressed by its
# name, with "Saved!" told as an alert that shows itself; then Page next on
# the page without a picture, whose hint is told so too.
# Run by atspi.sh inside a private session bus: it starts the app itself,
# once the registry holds its listeners, as a screen reader that is already
# running would be.
#
#   atspi.py FABLEWICK_BINARY APP_LOG
import atexit
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

checks = 0


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def ok(message):
    global checks
    checks += 1
    print("ok: " + message, flush=True)


def descendants(acc, depth=0):
    if acc is None or depth > 6:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth + 1)


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree may change under the walk
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "fablewick":
            return app
    return None


def buttons(app):
    return [a for a in descendants(app) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def action(acc, wanted):
    act = acc.queryAction()
    for i in range(act.nActions):
        if act.getName(i).lower() == wanted.lower():
            return act, i
    fail("%s has no %s action (has %s)" % (acc.name, wanted, [act.getName(i) for i in range(act.nActions)]))


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


heard = []


def listen(event):
    # (type, the source's name, detail1, the name of what came)
    try:
        came = event.any_data.name if hasattr(event.any_data, "name") else None
        heard.append((event.type, event.source.name if event.source else None, event.detail1, came))
    except Exception:  # an object that has gone meanwhile
        pass


pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused", "object:children-changed",
                                       "object:state-changed:showing")


def registered_events():
    # What the registry tells a starting application to send.
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        reply = a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                               "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, 5000, None)
        # Named as on the bus: "Object:ChildrenChanged:" for all its kinds.
        return [entry[1].rstrip(":") for entry in reply.unpack()[0]]
    finally:
        a11y.close_sync(None)


# An application reads the registered events once as its bridge starts and
# hears of later ones by a signal it subscribes to just after: a listener
# registered in between is missed for the whole run. So the app starts only
# when the registry has both of ours.
wait_for("listeners held by the registry", lambda: {"Object:StateChanged:Focused", "Object:ChildrenChanged",
                                                    "Object:StateChanged:Showing"} <= set(registered_events()), 10)
# One book in the books folder, which the walk chooses, so that nothing is
# left in a real home.
books = sys.argv[2] + ".books"
os.makedirs(books, exist_ok=True)
with open(os.path.join(books, "moon.xml"), "w") as book:
    book.write("<book><title>Moon</title><author>Ada</author><color>green</color></book>\n")
# A desktop with a keyboard of keys: the form's colours stay in sight after
# the title takes focus (a screen reader's focus is a tap, which would bring
# up the app's own keyboard over them).
with open(sys.argv[2], "w") as log:
    app_process = subprocess.Popen([sys.argv[1], "--books", books, "--keyboard", "off"], stdout=log, stderr=subprocess.STDOUT,
                                   env=dict(os.environ, FABLEWICK_REPORT_SETTLED="1"))
asked = 0


def settle():
    """Waits for the app's word that its screen has settled: nothing changed
    for a few frames, and no button just come up still refuses presses."""
    global asked
    asked += 1
    app_process.send_signal(signal.SIGUSR1)

    def answered():
        with open(sys.argv[2]) as f:
            return ("screen-settled %d" % asked) in f.read().split("\n")
    wait_for("the screen to settle", answered, 20)


def end_app():
    app_process.terminate()
    try:
        app_process.wait(10)
    except subprocess.TimeoutExpired:
        app_process.kill()
        app_process.wait()


atexit.register(end_app)
app = wait_for("application named Fablewick on the desktop", find_app)
ok("the application is on the desktop")

menu = ["Create", "Load", "Read", "Instructions", "About"]
names = wait_for("menu buttons", lambda: [b.name for b in buttons(app) if b.name in menu] == menu and menu)
ok("the menu's buttons, in order: " + ", ".join(menu))
create = next(b for b in buttons(app) if b.name == "Create")
frame = create.parent
ok("they lie in the window \"%s\" (%s)" % (frame.name, frame.getRoleName()))


def press(name, acts="Press"):
    settle()
    button = wait_for("button " + name, lambda: next((b for b in buttons(app) if b.name == name), None), 10)
    act, index = action(button, acts)
    act.doAction(index)
    return button


# The shelf, by the names a screen reader speaks: the book of the books
# folder as "TITLE, by AUTHOR", Another place and Back; the menu beneath it
# hidden; focus given to a cover heard; Back closing it.
press("Read")
shelf = ["Moon, by Ada", "Another place\u2026", "Back"]
wait_for("the shelf's controls", lambda: [b.name for b in buttons(app) if b.name in shelf] == shelf)
ok("the shelf's controls, in order: " + ", ".join(shelf))
if [b.name for b in buttons(app) if b.name in menu]:
    fail("the menu's buttons show through the shelf")
cover = press("Moon, by Ada", "SetFocus")
wait_for("focus on the cover", lambda: cover.getState().contains(pyatspi.STATE_FOCUSED), 5)
ok("the cover has focus after its action")
press("Back")
wait_for("menu buttons after Back", lambda: [b.name for b in buttons(app) if b.name in menu] == menu and menu)
ok("Back closed the shelf")
create = next(b for b in buttons(app) if b.name == "Create")

settle()
act, index = action(create, "Press")
act.doAction(index)
ok("Create pressed through its action")


def title_field():
    for a in descendants(app):
        if a.name == "Book Title" and a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            return a
    return None


field = wait_for("title field after Create", title_field)
if text_of(field) != "My Book":
    fail("the title field holds %r" % text_of(field))
if not field.getState().contains(pyatspi.STATE_EDITABLE):
    fail("the title field is not editable")
ok("the form's title field: %s \"%s\", holding \"%s\"" % (field.getRoleName(), field.name, text_of(field)))
if [b.name for b in buttons(app) if b.name in menu]:
    fail("the menu's buttons are still shown")
ok("the menu's buttons are gone")

settle()
act, index = action(field, "SetFocus")
act.doAction(index)
wait_for("focus on the title field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 5)
ok("the title field has focus after its action")
if text_of(field) != "":
    fail("the title's first focus did not clear it: %r" % text_of(field))
ok("its first focus cleared it, as a tap does")

# The events queued meanwhile are dispatched by the loop, which runs until
# both have come or 15 s have passed: a loaded machine tells them late.
def both_heard():
    return any(h[:3] == ("object:state-changed:focused", "Book Title", 1) for h in heard) and any(
        h[0] == "object:children-changed:add" and h[3] == "Book Title" for h in heard)


loop_end = time.monotonic() + 15


def check_heard():
    if both_heard() or time.monotonic() > loop_end:
        pyatspi.Registry.stop()
        return False
    return True


GLib.timeout_add(100, check_heard)
pyatspi.Registry.start()
if not any(h[:3] == ("object:state-changed:focused", "Book Title", 1) for h in heard):
    fail("no focus event for the title field; heard %s" % heard)
ok("a focus event told of it")
if not any(h[0] == "object:children-changed:add" and h[3] == "Book Title" for h in heard):
    fail("the title field's coming was not told; heard %s" % heard)
ok("the window told that the title field came")


def press(name):
    def shown():
        return next((b for b in buttons(app) if b.name == name and b.getState().contains(pyatspi.STATE_SHOWING)), None)
    button = wait_for("a button named " + name, shown)
    settle()
    act, index = action(button, "Press")
    act.doAction(index)


press("Blue")
press("OPEN")
# The sheet is up: its three buttons by name, the editor's Save beneath
# it out of sight.
wait_for("the save sheet", lambda: {"Save", "Another place\u2026", "Back"} <= {b.name for b in buttons(app)})
if [b.name for b in buttons(app)].count("Save") != 1:
    fail("more than one Save is shown: %s" % [b.name for b in buttons(app)])
ok("the save sheet shows Save, Another place\u2026 and Back")
del heard[:]
press("Save")


def alert_heard(words):
    return any(h[0] == "object:children-changed:add" and h[3] == words for h in heard) and any(
        h[:3] == ("object:state-changed:showing", words, 1) for h in heard)


def wait_for_alert(words):
    loop_end = time.monotonic() + 15

    def check():
        if alert_heard(words) or time.monotonic() > loop_end:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(100, check)
    pyatspi.Registry.start()
    if not alert_heard(words):
        fail("\"%s\" was not told; heard %s" % (words, heard))


wait_for_alert("Saved!")
ok("Save pressed by its name; \"Saved!\" came and showed itself")

# Page next, the second "Page" in reading order, on a page without a
# picture: the page stays, and the hint is told.
del heard[:]
settle()
pages = [b for b in buttons(app) if b.name == "Page" and b.getState().contains(pyatspi.STATE_SHOWING)]
if len(pages) != 2:
    fail("the editor shows %d buttons named Page, not 2" % len(pages))
act, index = action(pages[-1], "Press")
act.doAction(index)
wait_for_alert("Put a picture on this page first")
ok("Page next without a picture told \"Put a picture on this page first\"")

print("%d passed, 0 failed" % checks, flush=True)

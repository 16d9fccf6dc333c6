# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears of the work page: run by check-screen-reader,
# with the program already started under Xvfb and the AT-SPI bus. Drives a
# problem with real X input (xdotool) and reads names, descriptions, states
# and events back through AT-SPI; then checks that the dialogs ask the window
# manager for a frame with a caption only. Given "sign-in" after the file it
# writes once it listens, it checks instead the sign-in dialog of a school's
# computer (the program started for a pupil of a class server out of reach);
# given "progress", the words of the Progress window's mastery map.
# Prints one line per check and a closing "N passed, M failed".
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ADVICE_UNITS = ("First Subtract 7 from Ten. Double the resulting number. Since the original number 7 "
                "is odd, add FIVE. Write down the result.")
ADVICE_TENS = ("Subtract 4 from Nine. Double the result. Add half the preceding number of the "
               "multiplicand. Drop any fraction. Carry Tens. Write down the result.")

passed = 0
failed = 0
events = []


def check(what, ok, found=None):
    global passed, failed
    if ok:
        passed += 1
        print("ok " + what)
    else:
        failed += 1
        print("FAIL %s (found %r)" % (what, found))
    sys.stdout.flush()


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_until(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        try:
            if condition():
                return True
        except Exception:
            pass
    return False


def appearing(look, seconds):
    """What `look` finds, pumping the events until it finds it; None after
    `seconds`."""
    found = None
    end = time.monotonic() + seconds
    while found is None and time.monotonic() < end:
        pump(0.1)
        found = look()
    return found


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.description))
    except Exception:
        pass


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zembrisk":
            return app
    return None


def find(root, name, role=None):
    def matches(node):
        return node.name == name and (role is None or node.getRole() == role)
    return pyatspi.findDescendant(root, matches, breadth_first=True)


def states(node):
    return node.getState()


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")
    pump(0.3)


def type_keys(text):
    for character in text:
        xdotool("type", "--delay", "30", character)
        pump(0.2)


def listen_for_program():
    """Listens, says so, and waits for the program on the bus."""
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description",
                                           "object:property-change:accessible-name")
    pump(0.5)
    with open(sys.argv[1], "w") as listening:
        listening.write("yes\n")
    app = appearing(find_application, 20)
    check("the program is on the accessibility bus", app is not None)
    return app


def sign_in():
    """The sign-in dialog: the code field, the digit pad and what the dialog
    says when the code cannot be checked, as a reader hears them."""
    app = listen_for_program()
    if app is None:
        return
    dialog = appearing(lambda: find(app, "Sign In", pyatspi.ROLE_DIALOG), 10)
    check("the sign-in dialog is exposed", dialog is not None)
    if dialog is None:
        return
    code = find(dialog, "Your code")
    check("the code field is exposed as a password", code is not None
          and code.getRole() == pyatspi.ROLE_PASSWORD_TEXT, code.getRoleName() if code else None)
    if code is None:
        return
    check("the code field says what goes in it", code.description == "The six digits your teacher gave you",
          code.description)
    check("the code field has the focus", wait_until(lambda: states(code).contains(pyatspi.STATE_FOCUSED)))
    keys = [find(dialog, str(digit), pyatspi.ROLE_PUSH_BUTTON) for digit in range(10)]
    check("each digit of the pad is a button named by its digit", None not in keys)
    back = find(dialog, "Delete the last digit", pyatspi.ROLE_PUSH_BUTTON)
    button = find(dialog, "Sign In", pyatspi.ROLE_PUSH_BUTTON)
    check("the pad's backspace and the sign-in button are named", back is not None and button is not None)
    if None in keys or back is None or button is None:
        return
    dialog_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Sign In$"], capture_output=True,
                               text=True, check=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", dialog_id)
    pump(0.5)
    click(keys[4])
    click(keys[2])
    click(back)
    check("the pad types into the code", wait_until(lambda: code.queryText().characterCount == 1),
          code.queryText().characterCount)
    check("the focus stays in the code", states(code).contains(pyatspi.STATE_FOCUSED))
    type_keys("23456")
    check("the keyboard types the rest", wait_until(lambda: code.queryText().characterCount == 6),
          code.queryText().characterCount)
    del events[:]
    click(button)
    said = "The class server cannot be reached, and you have not signed in on this computer in the last 12 hours."
    check("why the code could not be checked reaches the reader as an event",
          wait_until(lambda: any(e[0].endswith("accessible-name") and e[1].startswith(said) for e in events), 15),
          events)
    xdotool("key", "Escape")


def focused_main_window(app, title):
    """The program's main window, focused: its node and its X window."""
    window = app.getChildAtIndex(0)
    window_id = subprocess.run(["xdotool", "search", "--sync", "--name", title], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window_id)
    pump(0.5)
    return window, window_id


def progress():
    """The Progress window's mastery map says of each step whether it is
    learned, being learned, or not yet written: two problems times 3, the
    first with a wrong units digit."""
    app = listen_for_program()
    if app is None:
        return
    window, window_id = focused_main_window(app, "^Zembrisk Multiplication")
    click(find(window, "Work Page", pyatspi.ROLE_MENU_ITEM))
    # 47 x 3 = 141 with a wrong units digit first, then 48 x 3 = 144.
    steps = ((("Multiplicand, tens digit", "4735141"),),
             (("Multiplicand, units digit", "\b8"), ("Multiplier", "\b3441")))
    for problem in steps:
        for cell_name, digits in problem:
            cell = find(window, cell_name)
            if cell is None:
                check("the cell %s is exposed" % cell_name, False)
                return
            click(cell)
            for key_typed in digits:
                if key_typed == "\b":
                    xdotool("key", "BackSpace")
                    pump(0.2)
                else:
                    type_keys(key_typed)
        correct = subprocess.run(["xdotool", "search", "--sync", "--name", "^Correct\\!$"], capture_output=True,
                                 text=True, timeout=10).stdout.split()
        check("the problem brings Correct!", bool(correct))
        xdotool("key", "Return")
        pump(0.5)
        xdotool("windowfocus", "--sync", window_id)
    click(find(window, "Practice", pyatspi.ROLE_MENU_ITEM))
    item = appearing(lambda: find(app, "Progress...", pyatspi.ROLE_MENU_ITEM), 5)
    check("the Progress item is exposed", item is not None)
    if item is None:
        return
    click(item)
    said = {
        "learned": "Times 3, middle steps: learned, 2 of 2 right the first time",
        "learning": "Times 3, first step: learning, 1 of 2 right the first time",
        "not yet": "Times 4, first step: nothing written yet",
    }
    for state, name in said.items():
        check("the map says a step is %s" % state, wait_until(lambda: find(app, name) is not None, 10), name)


def main():
    app = listen_for_program()
    if app is None:
        return
    window, _ = focused_main_window(app, "^Zembrisk Multiplication$")

    click(find(window, "Work Page", pyatspi.ROLE_MENU_ITEM))
    tens_cell = find(window, "Multiplicand, tens digit")
    units = find(window, "Product, units digit")
    tens = find(window, "Product, tens digit")
    marker = pyatspi.findDescendant(window, lambda n: n.name.startswith("Marker"), breadth_first=True)
    carry = find(window, "Carried tens from the units digit")
    for name, node in (("tens multiplicand cell", tens_cell), ("units product cell", units),
                       ("tens product cell", tens), ("marker", marker), ("units carry label", carry)):
        check("the %s is exposed" % name, node is not None)
    if None in (tens_cell, units, tens, marker, carry):
        return
    check("cells are focusable", states(tens_cell).contains(pyatspi.STATE_FOCUSABLE)
          and states(units).contains(pyatspi.STATE_FOCUSABLE))
    check("cells are editable", states(tens_cell).contains(pyatspi.STATE_EDITABLE))

    click(tens_cell)
    check("a click focuses the cell", wait_until(lambda: states(tens_cell).contains(pyatspi.STATE_FOCUSED)))
    type_keys("473")
    check("the units product cell has the focus", wait_until(lambda: states(units).contains(pyatspi.STATE_FOCUSED)))
    check("the units cell describes its step", wait_until(lambda: units.description == ADVICE_UNITS),
          units.description)
    check("the marker says which digit it rings",
          wait_until(lambda: marker.name == "Marker on the units digit, 7"), marker.name)

    del events[:]
    type_keys("5")
    check("a wrong digit is wiped", wait_until(lambda: units.queryText().characterCount == 0))
    check("a wrong digit is described", wait_until(lambda: units.description == "Not right, try again"),
          units.description)
    check("a wrong digit raises a description event",
          wait_until(lambda: any(e[0].endswith("accessible-description") and e[2] == "Not right, try again"
                                 for e in events)), events)
    del events[:]
    type_keys("6")
    check("a second wrong digit raises another event",
          wait_until(lambda: any(e[0].endswith("accessible-description") and e[2] == "Not right, try again"
                                 for e in events)), events)

    del events[:]
    type_keys("1")
    check("a right digit moves on", wait_until(lambda: states(tens).contains(pyatspi.STATE_FOCUSED)))
    check("the next cell describes its step", wait_until(lambda: tens.description == ADVICE_TENS), tens.description)
    check("the advice reaches the reader as an event",
          wait_until(lambda: any(e[0].endswith("accessible-description") and e[2] == ADVICE_TENS for e in events)),
          events)
    check("the right digit clears the warning", units.description == "", units.description)
    check("the carried ten is in the label's name",
          wait_until(lambda: carry.name == "Carried tens from the units digit: 1"), carry.name)
    check("the carried ten raises a name event",
          wait_until(lambda: any(e[0].endswith("accessible-name") and e[1] == "Carried tens from the units digit: 1"
                                 for e in events)), events)
    check("the marker follows to the tens digit",
          wait_until(lambda: marker.name == "Marker on the tens digit, 4"), marker.name)

    click(find(window, "Help", pyatspi.ROLE_MENU_ITEM))
    show_answer = appearing(
        lambda: find(app, "Show Answer", pyatspi.ROLE_CHECK_MENU_ITEM) or find(app, "Show Answer"), 5)
    if show_answer is not None:
        click(show_answer)
    answer = pyatspi.findDescendant(window, lambda n: n.name.startswith("Whole answer"), breadth_first=True)
    check("the whole answer is in the label's name",
          answer is not None and wait_until(lambda: answer.name == "Whole answer: 141"),
          answer.name if answer else None)

    click(tens)
    type_keys("41")
    check_caption_only_frame("Correct!")
    xdotool("key", "Escape")
    pump(0.5)
    click(find(window, "Help", pyatspi.ROLE_MENU_ITEM))
    about = appearing(lambda: find(app, "About", pyatspi.ROLE_MENU_ITEM), 5)
    if about is not None:
        click(about)
    check_caption_only_frame("About Zembrisk Math")
    xdotool("key", "Escape")


# The Motif hints of a window: flags FUNCTIONS and DECORATIONS, the one
# function MOVE, the decorations BORDER and TITLE. A window manager then
# shows the caption and no button.
CAPTION_ONLY = "0x3, 0x4, 0xa, 0x0, 0x0"


def check_caption_only_frame(caption):
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % caption.replace("!", "\\!")],
                           capture_output=True, text=True, timeout=10).stdout.split()
    check("the %s dialog opens" % caption, bool(found))
    if not found:
        return
    hints = subprocess.run(["xprop", "-id", found[0], "_MOTIF_WM_HINTS"], capture_output=True, text=True).stdout
    check("the %s dialog asks for a caption and no buttons" % caption, hints.strip().endswith(CAPTION_ONLY), hints)


try:
    {"sign-in": sign_in, "progress": progress}.get(sys.argv[2] if len(sys.argv) > 2 else "", main)()
except Exception as error:  # a broken check is a failure, not a crash of the runner
    failed += 1
    print("FAIL the check could not go on: %r" % (error,))
print("%d passed, %d failed" % (passed, failed))
sys.exit(0 if failed == 0 else 1)

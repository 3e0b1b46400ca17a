"""Reads the running window over the accessibility bus, as a screen reader
does, and steps the egg picture with the keyboard, listening for the
announcement. Run by screen_reader.sh, which starts the window."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(what, seen, wanted):
    if seen != wanted:
        failures.append(f"{what}: {seen!r}, wanted {wanted!r}")


def find_window():
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Vivlings2 Hatchlex" and app.get_child_count() > 0:
                return app.get_child_at_index(0)
        time.sleep(0.2)
    sys.exit("The window never appeared on the accessibility bus")


def controls(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        yield child
        yield from controls(child)


def by_name(window, role, name):
    for control in controls(window):
        if control.get_role_name() == role and control.get_name() == name:
            return control
    failures.append(f"no {role} named {name!r}")
    return None


def states(control):
    return {Atspi.StateType(s).value_nick for s in control.get_state_set().get_states()}


window = find_window()
check("the window", (window.get_role_name(), window.get_name()), ("frame", "Ovarox"))

# What each control is and what a screen reader calls it.
table = [
    ("radio button", "Random"), ("radio button", "Male"), ("radio button", "Female"),
    ("spin button", "Egg picture"), ("image", "Egg picture"),
    ("check box", "Egg Description:"), ("text", "Egg Description"),
    ("text", "Mother File:"), ("check box", "Father file:"), ("text", "Father File"),
    ("push button", "Open mother file"), ("push button", "Open father file"),
    ("push button", "Make Egg"), ("push button", "Abort"),
]
found = {name: by_name(window, role, name) for role, name in table}
if failures:
    sys.exit("\n".join(failures + [f"the window holds: {[(c.get_role_name(), c.get_name()) for c in controls(window)]}"]))

father = found["Father File"]
check("the father field's states", {"editable", "read-only"} & states(father), {"read-only"})
check("the mother field's states", {"editable", "read-only"} & states(found["Mother File:"]), {"editable"})
make_egg = found["Make Egg"]
check("Make Egg enabled", "enabled" in states(make_egg), False)
check("why Make Egg waits", make_egg.get_description(), "Choose a mother genetics file.")

spin = by_name(window, "spin button", "Egg picture")
picture = by_name(window, "image", "Egg picture")


def spoken(control):
    return Atspi.Text.get_text(control, 0, -1) if "Text" in control.get_interfaces() else None


check("the first picture", (Atspi.Value.get_current_value(spin), spoken(spin)),
      (1.0, "picture 1 of 17, pale green-white egg with faint blue speckles"))
check("the range", (Atspi.Value.get_minimum_value(spin), Atspi.Value.get_maximum_value(spin)),
      (1.0, 17.0))

announced = []
listener = Atspi.EventListener.new(lambda event: announced.append((event.type, event.source.get_name())))
listener.register("object:property-change:accessible-value")

# Three steps up and one down by the keyboard, as a user would.
Atspi.Component.grab_focus(spin)
loop = GLib.MainLoop()
GLib.timeout_add(500, lambda: (subprocess.run(["xdotool", "key", "Up", "Up", "Up", "Down"], check=True), False)[1])
GLib.timeout_add(3000, loop.quit)
loop.run()

check("announcements", announced, [("object:property-change:accessible-value", "Egg picture")] * 4)
check("the chosen picture", (Atspi.Value.get_current_value(spin), spoken(spin)),
      (3.0, "picture 3 of 17, glossy golden-yellow egg"))
check("the picture's description", picture.get_description(), "picture 3 of 17, glossy golden-yellow egg")

Atspi.Action.do_action(found["Abort"], 0)
if failures:
    sys.exit("\n".join(failures))
print("The window reads as it should over the accessibility bus")

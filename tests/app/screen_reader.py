"""Reads the running window over the accessibility bus, as a screen reader
does, and steps the egg picture with the keyboard, listening for the
announcement. Run by screen_reader.sh, which starts the window."""
import subprocess
import sys

from atspi_reading import Atspi, by_name, check, controls, failures, finish, states, text, windows
from gi.repository import GLib

window = windows()[0]
check("the window", (window.get_role_name(), window.get_name()), ("frame", "Ovarox"))

# What each control is and what a screen reader calls it.
table = [
    ("radio button", "Random"), ("radio button", "Male"), ("radio button", "Female"),
    ("spin button", "Egg picture"), ("image", "Egg picture"),
    ("check box", "Egg Description:"), ("text", "Egg Description"),
    ("text", "Mother File:"), ("check box", "Father file:"), ("text", "Father file:"),
    ("push button", "Open mother file"), ("push button", "Open father file"),
    ("push button", "Make Egg"), ("push button", "Abort"),
]
found = {name: by_name(window, role, name) for role, name in table}
if failures:
    sys.exit("\n".join(failures + [f"the window holds: {[(c.get_role_name(), c.get_name()) for c in controls(window)]}"]))

father = found["Father file:"]
check("the father field's states", {"editable", "read-only"} & states(father), {"read-only"})
check("the mother field's states", {"editable", "read-only"} & states(found["Mother File:"]), {"editable"})
make_egg = found["Make Egg"]
check("Make Egg enabled", "enabled" in states(make_egg), False)
check("why Make Egg waits", make_egg.get_description(), "Choose a mother genetics file.")

spin = by_name(window, "spin button", "Egg picture")
picture = by_name(window, "image", "Egg picture")


check("the first picture", (Atspi.Value.get_current_value(spin), text(spin)),
      (1.0, "1 of 17, pale green-white egg with faint blue speckles"))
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
check("the chosen picture", (Atspi.Value.get_current_value(spin), text(spin)),
      (3.0, "3 of 17, glossy golden-yellow egg"))
check("the picture's description", picture.get_description(), "3 of 17, glossy golden-yellow egg")

finish("The window reads as it should over the accessibility bus")

"""Reads what the program made of the files it was started with, as a screen
reader does: a mother and a father in the main window's fields, and an egg
in a viewer of its own. Run by screen_reader.sh HATCHLEX opened_files.py
MOTHER FATHER EGG, with the egg made as a female with picture 3 and the
description "Rosa's egg"."""
import os
import sys

from atspi_reading import by_name, check, finish, states, text, windows

mother, father, egg = (os.path.abspath(path) for path in sys.argv[1:4])
main, viewer = sorted(windows(2), key=lambda window: window.get_role_name() != "frame")

check("the main window", main.get_name(), "Ovarox")
check("the mother", text(by_name(main, "text", "Mother File:")), mother)
check("the father", text(by_name(main, "text", "Father file:")), father)
check("the father is wanted", "checked" in states(by_name(main, "check box", "Father file:")), True)

check("the viewer", viewer.get_name(), os.path.basename(egg) + " - Vivlings 2 egg")
# Each value a read-only text named by its caption, as in a property sheet.
for caption, wanted in (("Picture:", "4 of 17, dark blue egg with a pale mottled top"), ("Gender:", "Female"),
                        ("Description:", "Rosa's egg"), ("Condition:", "The egg is whole, as Hatchlex makes eggs.")):
    value = by_name(viewer, "text", caption)
    check(f"the viewer's {caption}", (text(value), "read-only" in states(value)), (wanted, True))

finish("The program opened its files as a drop of them would")

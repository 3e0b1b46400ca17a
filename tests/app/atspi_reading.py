"""What the window tests read over the accessibility bus: the program's
windows and their controls, found by role and name as a screen reader finds
them; failures are collected, not raised, so one run tells them all."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

failures = []


def check(what, seen, wanted):
    if seen != wanted:
        failures.append(f"{what}: {seen!r}, wanted {wanted!r}")


def windows(count=1):
    """The program's first count windows, once it has that many on the bus."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Vivlings2 Hatchlex" and app.get_child_count() >= count:
                return [app.get_child_at_index(j) for j in range(count)]
        time.sleep(0.2)
    sys.exit(f"The program never showed {count} window(s) on the accessibility bus")


def controls(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        yield child
        yield from controls(child)


def by_name(window, role, name):
    for control in controls(window):
        if control.get_role_name() == role and control.get_name() == name:
            return control
    failures.append(f"no {role} named {name!r} in {window.get_name()!r}")
    return None


def states(control):
    return {Atspi.StateType(s).value_nick for s in control.get_state_set().get_states()}


def text(control):
    return Atspi.Text.get_text(control, 0, -1) if "Text" in control.get_interfaces() else None


def finish(success):
    """Ends the program through its Abort button, and the reading with what it found."""
    for window in windows():
        abort = by_name(window, "push button", "Abort")
        if abort is not None:
            Atspi.Action.do_action(abort, 0)
    if failures:
        sys.exit("\n".join(failures))
    print(success)

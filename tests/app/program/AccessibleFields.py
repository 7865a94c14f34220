#!/usr/bin/python3
"""Prints what a screen reader reads of an application's text fields over AT-SPI, one line per
field: its accessible name, its text and its caret offset, separated by tabs; an element without
text that has a description (the curve) prints its name, its description and "description". The first argument
names the application; the second is an accessible name to wait for (up to 20 s): the fields are
printed once a field of that name shows, and the exit status is 1 when none did."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def fields(node, depth=0):
    if node is None or depth > 30:
        return
    try:
        role = node.get_role()
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    if role in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
        text = node.get_text_iface()
        if text is not None:
            yield node.get_name(), text.get_text(0, text.get_character_count()), text.get_caret_offset()
    elif node.get_description():
        # A described element that holds no text (the curve): its name and its description.
        yield node.get_name(), node.get_description(), "description"
    for i in range(count):
        yield from fields(node.get_child_at_index(i), depth + 1)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def main():
    name, wanted = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + 20
    found = []
    while True:
        app = application(name)
        found = list(fields(app)) if app is not None else []
        shown = any(field[0] == wanted for field in found)
        if shown or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    for field in found:
        print("\t".join(str(part) for part in field))
    return 0 if shown else 1


sys.exit(main())

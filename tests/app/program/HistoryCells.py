#!/usr/bin/python3
"""Prints what a screen reader reads of the window « Tout l'historique »: each table cell's name,
then each label's name, one a line. The first argument names the application, the second the
window's title; waits up to 20 s for a cell of that window. Exit status 1 when none showed."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def nodes(node, depth=0):
    if node is None or depth > 30:
        return
    try:
        role = node.get_role()
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    if role == Atspi.Role.TABLE_CELL:
        yield "cell", node.get_name()
    elif role == Atspi.Role.LABEL and node.get_name():
        yield "label", node.get_name()
    for i in range(count):
        yield from nodes(node.get_child_at_index(i), depth + 1)


def window(app_name, title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != app_name:
            continue
        for j in range(app.get_child_count()):
            frame = app.get_child_at_index(j)
            if frame is not None and frame.get_name() == title:
                return frame
    return None


def main():
    app_name, title = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + 20
    found = []
    while time.monotonic() < deadline:
        found = list(nodes(window(app_name, title)))
        if any(kind == "cell" for kind, _ in found):
            break
        time.sleep(0.2)
    for kind, name in found:
        print(f"{kind}\t{name}")
    return 0 if any(kind == "cell" for kind, _ in found) else 1


sys.exit(main())

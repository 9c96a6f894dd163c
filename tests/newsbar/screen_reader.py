# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the news bar as a screen reader does, over the accessibility bus.

Usage: screen_reader.py PID HEADLINE...

Finds the application with process id PID, the item named "Headlines" in it,
and checks that its children are exactly the HEADLINEs, in order. Then it
presses the first one. Prints what it found; exits 0 when it matches.
"""
import sys
import time

import pyatspi


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def find_strip(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.get_process_id() != pid:
            continue
        for node in walk(app):
            if node.name == "Headlines":
                return node
    return None


def main():
    pid = int(sys.argv[1])
    wanted = sys.argv[2:]
    strip = None
    deadline = time.monotonic() + 10
    while strip is None and time.monotonic() < deadline:
        try:
            strip = find_strip(pid)
        except Exception as error:  # the application may still be joining the bus
            print("not yet:", error)
        if strip is None:
            time.sleep(0.2)
    if strip is None:
        print("no item named Headlines in process", pid)
        return 1
    children = [strip.getChildAtIndex(i) for i in range(strip.childCount)]
    found = [child.name for child in children]
    roles = [child.getRoleName() for child in children]
    print("found:", found, roles)
    if found != wanted:
        return 1
    action = children[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print("actions:", names)
    action.doAction([name.lower() for name in names].index("press"))
    return 0


sys.exit(main())

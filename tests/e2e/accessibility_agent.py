"""Reads the application's accessibility tree for an end-to-end test, one JSON request per line
on stdin and one JSON answer per line on stdout. It runs in the test desktop's own environment
(session bus, display) under the system interpreter, which is the one that has pyatspi; each
desktop gets its own agent because the accessibility library binds to one bus per process."""
import json
import sys

import pyatspi

APP = "app.gladwhirl.desktop"
APP_NAME = "Gladwhirl"


def children(accessible):
    try:
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:  # the element went away while we looked
        return []


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == APP:
            app.clearCache()
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def visible(accessible):
    """Drawn, though perhaps scrolled out of view."""
    return accessible.getState().contains(pyatspi.STATE_VISIBLE)


def is_main_title(title):
    # While a block runs the main window's title counts down ("24m · Thesis · Gladwhirl").
    return title == APP_NAME or title.endswith(" · " + APP_NAME)


def frame(title):
    app = application()
    frames = [child for child in (children(app) if app else [])
              if child is not None and child.getRoleName() == "frame"]
    for child in frames:
        if child.name == title:
            return child
    # The title the test read from X may be a second ahead of, or behind, the name the
    # accessibility tree holds: the main window is the main window whatever its count says.
    if is_main_title(title):
        for child in frames:
            if is_main_title(child.name):
                return child
    return None


def walk(accessible):
    yield accessible
    for child in children(accessible):
        if child is not None:
            yield from walk(child)


def describe(accessible):
    return {"role": accessible.getRoleName(), "name": accessible.name,
            "description": accessible.description,
            "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())}


def find(window, name, role=None):
    """The first showing element of the window with that name (and role), or None."""
    top = frame(window)
    if top is None or not showing(top):
        return None
    for accessible in walk(top):
        try:
            if accessible.name == name and (role is None or accessible.getRoleName() == role) \
                    and showing(accessible):
                return accessible
        except Exception:
            continue
    return None


def box_of(accessible):
    """[x, y, width, height] on the desktop, as a screen magnifier reads them."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]


def focused(window):
    """The element of the window that has the keyboard focus, or None; shown or scrolled out of
    sight. A pane around it may say it is focused too; the innermost one is the focus."""
    top = frame(window)
    if top is None:
        return None
    found = None
    for accessible in walk(top):
        try:
            if accessible.getState().contains(pyatspi.STATE_FOCUSED):
                found = accessible
        except Exception:
            continue
    return found


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def press(accessible):
    """Does what a screen reader's "activate" does: the Press action, else Toggle, else the
    first one."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "Toggle"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    return action.nActions > 0 and action.doAction(0)


def answer(request):
    op = request["op"]
    window = request.get("window")
    if op == "find":
        found = find(window, request["name"], request.get("role"))
        return {"found": describe(found) if found else None}
    if op == "press":
        found = find(window, request["name"], request.get("role"))
        return {"pressed": bool(found and press(found))}
    if op == "shown":
        top = frame(window)
        return {"shown": bool(top and showing(top))}
    if op == "tree":
        top = frame(window)
        keep = visible if request.get("scrolled") else showing
        return {"tree": [describe(a) for a in walk(top) if keep(a)] if top else []}
    if op == "focused":
        top, found = frame(window), focused(window)
        return {"focused": dict(describe(found), text=text_of(found), extents=box_of(found))
                if found else None,
                "window": box_of(top) if top is not None else None}
    if op == "extents":
        found = find(window, request["name"], request.get("role"))
        return {"extents": box_of(found) if found else None}
    if op == "size":
        top = frame(window)
        if top is None:
            return {"size": None}
        extents = top.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return {"size": [extents.width, extents.height]}
    raise ValueError(f"unknown request {op}")


def main():
    for line in sys.stdin:
        try:
            reply = answer(json.loads(line))
        except Exception as error:  # told to the test, which decides whether to retry
            reply = {"error": f"{type(error).__name__}: {error}"}
        sys.stdout.write(json.dumps(reply) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()

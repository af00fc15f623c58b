"""A private desktop whose accessibility bus is on, so a test can drive the app as a screen-reader
user does: find an element by its role and name in one of our windows ("Gladwhirl",
"Gladwhirl timer", "Quick capture"), press it, wait for names to come and go, and send keys to
the main window.

    with AccessibleSession(BINARY) as session:
        session.launch_onboarded(template)
        session.press("Plan", role="push button")
        session.wait_for_name("Plan your session")
"""
import json
import os
import shutil
import sqlite3
import subprocess
import tempfile
import unittest

from desktop_session import DesktopSession, finish_tour, stop_process, wait_for
from running_block import migrate_once

MAIN = "Gladwhirl"
MINI = "Gladwhirl timer"
CAPTURE = "Quick capture"
AGENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessibility_agent.py")
SYSTEM_PYTHON = "/usr/bin/python3"  # the interpreter that has pyatspi
START_TIMEOUT = 30


class AccessibleSession(DesktopSession):
    def __init__(self, binary, tray=False):
        super().__init__(binary, tray=tray, bus=True)
        self.agent = None

    def _set_up(self):
        super()._set_up()
        self._start_accessibility()

    def _start_accessibility(self):
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env.pop("NO_AT_BRIDGE", None)
        self.background(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(self._accessibility_bus_up, what="accessibility bus")
        self.agent = subprocess.Popen([SYSTEM_PYTHON, AGENT], env=self.env, text=True,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def _accessibility_bus_up(self):
        return self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                         "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0

    def __exit__(self, *exc):
        if self.agent:
            self.agent.stdin.close()
            stop_process(self.agent)
            self.agent.stdout.close()
        super().__exit__(*exc)

    def _ask(self, **request):
        self.agent.stdin.write(json.dumps(request) + "\n")
        self.agent.stdin.flush()
        reply = json.loads(self.agent.stdout.readline())
        if "error" in reply:
            raise RuntimeError(reply["error"])
        return reply

    # Start-up

    def launch_onboarded(self, template):
        """Starts the app on a copy of `template` (see onboarded_template) and waits until its
        main window is on screen and ready."""
        os.makedirs(os.path.dirname(self.database), exist_ok=True)
        shutil.copyfile(template, self.database)
        app = self.launch()
        self.main_window()
        return app

    # Reading the tree. `role` is the accessibility role's name as AT-SPI says it ("push button",
    # "image", "link", "check box", "radio button", "text", "dialog", "heading", ...); None
    # matches any role. Only elements that are showing count.

    def find(self, name, role=None, window=MAIN):
        """The element's {role, name, description, states}, or None; looks once."""
        return self._ask(op="find", window=window, name=name, role=role)["found"]

    def wait_for_name(self, name, role=None, window=MAIN, timeout=15):
        return wait_for(lambda: self.find(name, role, window), timeout=timeout,
                        what=f"{role or 'element'} '{name}' in '{window}'")

    def wait_until_gone(self, name, role=None, window=MAIN, timeout=15):
        wait_for(lambda: self.find(name, role, window) is None, timeout=timeout,
                 what=f"{role or 'element'} '{name}' to go from '{window}'")

    def window_shown(self, window):
        return self._ask(op="shown", window=window)["shown"]

    def wait_for_window(self, window, shown=True, timeout=15):
        wait_for(lambda: self.window_shown(window) == shown, timeout=timeout,
                 what=f"window '{window}' {'shown' if shown else 'hidden'}")

    def tree(self, window=MAIN, scrolled=False):
        """Every showing element of a window in reading order, for assertions and for failure
        messages; with `scrolled`, also those scrolled out of view."""
        return self._ask(op="tree", window=window, scrolled=scrolled)["tree"]

    def focused(self, window=MAIN):
        """The element with the keyboard focus as find() gives it, with its "text" for a field;
        None when nothing has it."""
        return self._ask(op="focused", window=window)["focused"]

    def press(self, name, role=None, window=MAIN, timeout=15):
        """Waits for the element, then activates it through its Action interface."""
        self.wait_for_name(name, role, window, timeout)
        if not self._ask(op="press", window=window, name=name, role=role)["pressed"]:
            raise AssertionError(f"could not press '{name}'")

    def focus_and_window(self, window=MAIN):
        """(element, window extents): the focused element's {role, name, ..., extents} or None,
        and the window's [x, y, width, height]; extents are desktop coordinates."""
        reply = self._ask(op="focused", window=window)
        return reply["focused"], reply["window"]

    def extents(self, name, role=None, window=MAIN):
        """[x, y, width, height] of the showing element, or None."""
        return self._ask(op="extents", window=window, name=name, role=role)["extents"]

    def window_size(self, window=MAIN):
        """(width, height) of one of our windows as it reports itself, or None."""
        size = self._ask(op="size", window=window)["size"]
        return tuple(size) if size else None

    # The keyboard and the window manager

    def keys(self, *keys):
        """Presses keys in the main window, each as xdotool names them: "ctrl+3", "F1",
        "question", "c", "space", "shift+c", "Return"."""
        window = self.main_window()
        self.run(["xdotool", "windowactivate", "--sync", window])
        self.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type_text(self, text):
        self.run(["xdotool", "windowactivate", "--sync", self.main_window()])
        self.run(["xdotool", "type", "--delay", "20", text])

    def resize_main_window(self, width, height):
        """Resizes the main window and waits until the app itself reports the new size."""
        self.run(["xdotool", "windowsize", "--sync", self.main_window(), str(width), str(height)])
        wait_for(lambda: self.window_size() == (width, height),
                 what=f"main window at {width}x{height}")


def onboarded_template(binary):
    """A migrated database whose welcome tour is finished, as a file in a fresh temporary folder
    (the caller removes the folder): copy it into each test's session with launch_onboarded."""
    folder = tempfile.mkdtemp(prefix="gw-e2e-template-")
    path = os.path.join(folder, "gladwhirl.db")
    with DesktopSession(binary) as session:
        migrate_once(session, START_TIMEOUT)
        with sqlite3.connect(session.database) as source, sqlite3.connect(path) as copy:
            source.backup(copy)
        source.close()
        copy.close()
    finish_tour(path)
    return path


class ModuleTemplate:
    """A test module's onboarded database, made once for all its tests: the module sets
    `setUpModule = TEMPLATE.make` and `tearDownModule = TEMPLATE.remove`, and its tests start
    from copies of `path`."""

    def __init__(self, binary):
        self.binary = binary
        self.path = None

    def make(self):
        self.path = onboarded_template(self.binary)

    def remove(self):
        if self.path:
            shutil.rmtree(os.path.dirname(self.path), ignore_errors=True)


class OnTodayTest(unittest.TestCase):
    """Each test starts the app on a copy of the module's `template` (a ModuleTemplate) and waits
    for Today."""
    template = None

    def setUp(self):
        self.session = AccessibleSession(self.template.binary).__enter__()
        self.app = self.session.launch_onboarded(self.template.path)
        self.session.wait_for_name("Today", timeout=30)

    def tearDown(self):
        self.session.__exit__(None, None, None)

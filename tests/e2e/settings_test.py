"""Settings on a real desktop: when another program already holds the key combination of a
global shortcut, the shortcut's row says so instead of the hotkey failing silently."""
import os
import shutil
import sqlite3
import subprocess
import sys
import time
import unittest

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import stop_process

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
TAKEN = "Another app already uses this shortcut. Try a different one."

# Another X client holding Ctrl+Alt+G on the root window until its input closes, as a desktop
# tool with its own hotkey would.
GRABBER = r"""
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                       ctypes.c_int, ctypes.c_int, ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)
CONTROL, MOD1, GRAB_ASYNC = 4, 8, 1
x.XGrabKey(display, x.XKeysymToKeycode(display, x.XStringToKeysym(b"g")), CONTROL | MOD1, root,
           1, GRAB_ASYNC, GRAB_ASYNC)
x.XSync(display, 0)
print("grabbed", flush=True)
sys.stdin.read()
"""

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


class TakenShortcutTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        self.grabber = None

    def tearDown(self):
        if self.grabber:
            self.grabber.stdin.close()
            stop_process(self.grabber)
            self.grabber.stdout.close()
        self.session.__exit__(None, None, None)

    def grab_ctrl_alt_g(self):
        self.grabber = subprocess.Popen(["/usr/bin/python3", "-c", GRABBER], env=self.session.env,
                                        text=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.assertEqual(self.grabber.stdout.readline().strip(), "grabbed")

    def launch_with_capture_shortcut(self, accelerator):
        database = self.session.database
        os.makedirs(os.path.dirname(database), exist_ok=True)
        shutil.copyfile(TEMPLATE.path, database)
        now = int(time.time() * 1000)
        with sqlite3.connect(database) as db:
            db.execute("INSERT INTO settings (id, created_at, updated_at, deleted_at, key, value) "
                       "VALUES ('e2e-hotkey', ?, ?, NULL, 'hotkeyCapture', ?) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       (now, now, f'"{accelerator}"'))
        db.close()
        self.app = self.session.launch()
        self.session.main_window()

    def test_a_shortcut_another_program_holds_says_so_in_its_row(self):
        session = self.session
        self.grab_ctrl_alt_g()
        self.launch_with_capture_shortcut("CommandOrControl+Alt+G")
        session.wait_for_name("Today", timeout=30)
        session.press("Settings", role="push button")
        session.wait_for_name("Low energy block", role="text")
        # Only what is in view counts as showing; the shortcuts sit near the end.
        session.run(["xdotool", "mousemove", "--window", session.main_window(), "400", "300"])
        session.run(["xdotool", "click", "--repeat", "80", "--delay", "30", "5"])

        session.wait_for_name(TAKEN)
        field = session.find("Quick capture (global)", role="text")
        self.assertEqual(field["description"], TAKEN, session.tree())
        self.assertEqual(session.find("Start / pause (global)", role="text")["description"], "",
                         "the other shortcut is free")
        self.assertIsNone(self.app.poll(), session.output(self.app))


if __name__ == "__main__":
    unittest.main()

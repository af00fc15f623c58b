"""A private X desktop for end-to-end runs: Xvfb, a window manager, optionally a tray host and a
session bus, and a fresh configuration folder. Nothing is left running afterwards."""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import uuid


def wait_for(condition, timeout=15.0, interval=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError(f"timed out waiting for {what}")


def write_setting(path, key, value):
    """Stores one setting, as JSON, in a database file the app is not running on."""
    now = int(time.time() * 1000)
    with sqlite3.connect(path) as db:
        db.execute("INSERT INTO settings (id, created_at, updated_at, deleted_at, key, value) "
                   "VALUES (?, ?, ?, NULL, ?, ?) ON CONFLICT(key) DO UPDATE SET "
                   "value = excluded.value, updated_at = excluded.updated_at",
                   (str(uuid.uuid4()), now, now, key, json.dumps(value)))
    db.close()


def finish_tour(path):
    """Marks the welcome tour finished in a database file, so the app opens on Today."""
    write_setting(path, "onboardingDone", True)


def start_xvfb():
    """A private X server on a free display: (process, ":N")."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                             "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = pipe.readline().strip()
    if not display:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + display


def stop_process(proc, grace=3):
    """Asks a process to end, and makes it when it does not within the grace time."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class XDesktop:
    """A private X display with a window manager and, when asked, a tray host: what every
    desktop run stands on. A kind of desktop adds its environment and its own services."""
    home_prefix = "gw-e2e-"
    # The X class of our windows, and of the window our tray icon docks.
    app_class = "app.gladwhirl.desktop"
    tray_icon_class = "app.gladwhirl.desktop"

    def __init__(self, tray=False):
        self.tray = tray
        self.procs = []
        self.apps = []
        self.home = None
        self.env = None

    def __enter__(self):
        try:
            self._set_up()
        except BaseException:
            # A desktop half set up must not leave its X server or bus behind.
            self.__exit__(None, None, None)
            raise
        return self

    def _set_up(self):
        self.home = tempfile.mkdtemp(prefix=self.home_prefix)
        xvfb, self.display = start_xvfb()
        self.procs.append(xvfb)
        self.env = self._environment()
        self._start_window_manager()
        if self.tray:
            self.background(["trayer", "--edge", "top", "--align", "right", "--widthtype",
                             "pixel", "--width", "120", "--height", "32"])
            wait_for(lambda: self.window_ids("trayer", by="--class"), what="tray host")

    def _environment(self):
        return dict(os.environ, DISPLAY=self.display)

    def _start_window_manager(self):
        wm = self.background(["openbox"])

        def managing():
            nonlocal wm
            if wm.poll() is not None:  # lost a race with the X server; try again
                wm = self.background(["openbox"])
                return False
            return "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout
        wait_for(managing, timeout=30, interval=0.2, what="window manager")

    def __exit__(self, *exc):
        for proc in self.apps:
            stop_process(proc)
        self._after_apps()
        for proc in reversed(self.procs):
            stop_process(proc)
        for proc in self.apps:
            proc.log.close()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    def _after_apps(self):
        """What goes once the programs have ended and before the display does."""

    def background(self, argv):
        proc = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def run(self, argv, timeout=20):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)

    def _launch(self, argv, cwd=None):
        log = open(os.path.join(self.home, f"app-{len(self.apps)}.log"), "w+")
        proc = subprocess.Popen(argv, env=self.env, cwd=cwd, stdout=log, stderr=subprocess.STDOUT)
        proc.log = log
        self.apps.append(proc)
        return proc

    @staticmethod
    def output(proc):
        proc.log.flush()
        proc.log.seek(0)
        return proc.log.read()

    def query(self, sql, params=()):
        with sqlite3.connect(f"file:{self.database}?mode=ro", uri=True, timeout=5) as db:
            return db.execute(sql, params).fetchall()

    def window_ids(self, name, by="--name", visible_only=False):
        argv = ["xdotool", "search"] + (["--onlyvisible"] if visible_only else []) + [by, name]
        return [line for line in self.run(argv).stdout.split() if line]

    def close_by_keyboard(self, window, closed, what="window closed"):
        """Alt+F4 on a window, as a user gives it, until `closed()` holds. On a loaded machine the
        window manager can take the key before its focus has moved to the window just activated,
        and close nothing; like the user, press again while the window is still there. A second
        press is said on stderr, so a window that really ignores the first stays visible."""
        for attempt in range(3):
            if attempt:
                print(f"close_by_keyboard: pressing Alt+F4 again ({what})", file=sys.stderr)
            self.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+F4"])
            try:
                return wait_for(closed, timeout=5, what=what)
            except AssertionError:
                pass
        return wait_for(closed, what=what)

    def geometry(self, window):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout
        return {k: int(v) for k, v in (line.split("=") for line in out.split()) if k != "SCREEN"}

    def tray_icon_centre(self):
        """The centre of our icon docked in the tray host (a small window at its place)."""
        def find():
            for window in self.window_ids(self.tray_icon_class, by="--class"):
                g = self.geometry(window)
                if 0 < g.get("WIDTH", 0) <= 64 and g.get("X", 0) > 0:
                    return g["X"] + g["WIDTH"] // 2, g["Y"] + g["HEIGHT"] // 2
            return None
        return wait_for(find, what="docked tray icon")

    def menu_shown(self):
        """A popup of ours (override-redirect, unlike our windows) taller than the tray icon."""
        for window in self.window_ids(self.app_class, by="--class", visible_only=True):
            info = self.run(["xwininfo", "-id", window]).stdout
            if "Override Redirect State: yes" in info and self.geometry(window).get("HEIGHT", 0) > 60:
                return True
        return False

    def open_tray_menu(self):
        x, y = self.tray_icon_centre()

        def click_and_look():
            self.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
            try:
                return wait_for(self.menu_shown, timeout=2, what="tray menu")
            except AssertionError:  # the icon was not listening yet; click again
                return False
        wait_for(click_and_look, timeout=20, what="tray menu")

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        self.run(["import", "-window", "root", path])
        return path


class DesktopSession(XDesktop):
    """The Linux program on the private desktop, with its own configuration folder and,
    optionally, a session bus."""

    def __init__(self, binary, tray=False, bus=True):
        super().__init__(tray=tray)
        self.binary = binary
        self.bus = bus

    def _environment(self):
        self.config = os.path.join(self.home, "config")
        self.runtime = os.path.join(self.home, "runtime")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        env = dict(super()._environment(), XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, HOME=self.home, QT_QPA_PLATFORM="xcb")
        # An X desktop, even when the run itself sits in a Wayland session.
        env.pop("WAYLAND_DISPLAY", None)
        env["XDG_SESSION_TYPE"] = "x11"
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent"
        return env

    def _set_up(self):
        super()._set_up()
        if self.bus:
            self._start_bus()

    def _start_bus(self):
        socket = os.path.join(self.runtime, "bus")
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                f"--address=unix:path={socket}"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        self.procs.append(bus)
        wait_for(lambda: os.path.exists(socket), what="session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={socket}"

    def launch(self, *args):
        return self._launch([self.binary, *args])

    @property
    def database(self):
        return os.path.join(self.config, "app.gladwhirl.desktop", "gladwhirl.db")

    def main_window(self):
        return wait_for(lambda: self.window_ids("^Gladwhirl$", visible_only=True),
                        what="visible main window")[0]

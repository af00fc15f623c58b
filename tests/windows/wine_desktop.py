"""A private Windows desktop for end-to-end runs under Wine: Xvfb, a window manager and a fresh
Wine profile. Accessibility does not reach into Wine, so runs read the program's database with
sqlite3, find windows by title and send keys with xdotool."""
import getpass
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop_session import start_xvfb, stop_process, wait_for  # noqa: E402

APP_ID = "app.gladwhirl.desktop"


class WineDesktop:
    def __init__(self):
        self.procs = []
        self.apps = []
        self.home = None

    def __enter__(self):
        try:
            self._set_up()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _set_up(self):
        self.home = tempfile.mkdtemp(prefix="gw-wine-e2e-")
        xvfb, self.display = start_xvfb()
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=os.path.join(self.home, "wine"),
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        # Wine cannot compile Qt Quick's Direct3D shaders; OpenGL draws.
                        QSG_RHI_BACKEND="opengl", WINEQT_FORCE_STDERR_LOGGING="1")
        for name in ("WINEPATH", "WINEQT_PLUGIN_PATH", "QML_IMPORT_PATH"):
            self.env.pop(name, None)  # the program must find everything beside itself
        # Wine's DirectWrite, behind Qt's default font engine, crashes the program now and
        # then (in QString::fromUtf16 on a bad name); FreeType draws the same fonts.
        self.env["WINEQT_QPA_PLATFORM"] = "windows:fontengine=freetype"
        self.background(["openbox"])
        subprocess.run(["wine", "wineboot", "-i"], env=self.env, capture_output=True, timeout=180,
                       check=True)
        # A new profile goes on settling (services, fonts, settings broadcasts) after wineboot
        # returns; a program started meanwhile can be hit by it.
        subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True, timeout=180)
        # The crash dialog would wait for a click; a crash is to end the run instead.
        self.wine(["reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog",
                   "/t", "REG_DWORD", "/d", "0", "/f"])

    def __exit__(self, *exc):
        for proc in self.apps:
            stop_process(proc)
            proc.log.close()
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=60)
        for proc in reversed(self.procs):
            stop_process(proc)
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    def background(self, argv):
        proc = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def run(self, argv, timeout=60):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)

    def wine(self, argv, timeout=120):
        return self.run(["wine", *argv], timeout=timeout)

    def launch(self, exe):
        log = open(os.path.join(self.home, f"app-{len(self.apps)}.log"), "w+")
        proc = subprocess.Popen(["wine", exe], env=self.env, cwd=os.path.dirname(exe),
                                stdout=log, stderr=subprocess.STDOUT)
        proc.log = log
        self.apps.append(proc)
        return proc

    @staticmethod
    def output(proc):
        proc.log.flush()
        proc.log.seek(0)
        return proc.log.read()

    def windows_path(self, *parts):
        """A folder of the Wine user's profile, as a Linux path."""
        return os.path.join(self.env["WINEPREFIX"], "drive_c", "users", getpass.getuser(), *parts)

    @property
    def database(self):
        return self.windows_path("AppData", "Roaming", APP_ID, "gladwhirl.db")

    def query(self, sql, params=()):
        with sqlite3.connect(f"file:{self.database}?mode=ro", uri=True, timeout=5) as db:
            return db.execute(sql, params).fetchall()

    def window_ids(self, title):
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", title])
        return result.stdout.split()

    def main_window(self, timeout=60):
        return wait_for(lambda: self.window_ids("^Gladwhirl"), timeout=timeout,
                        what="a window titled Gladwhirl")[0]

    def keys(self, window, *keys):
        self.run(["xdotool", "windowactivate", "--sync", window])
        self.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *keys])

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.run(["import", "-window", "root", path])
        return path

"""A private Windows desktop for end-to-end runs under Wine: the private X desktop of the Linux
runs with a fresh Wine profile on it. Accessibility does not reach into Wine, so runs read the
program's database with sqlite3, find windows by title and send keys with xdotool."""
import getpass
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop_session import XDesktop, finish_tour, wait_for, write_setting  # noqa: E402,F401
from running_block import MIGRATION_COUNT  # noqa: E402

APP_ID = "app.gladwhirl.desktop"


def unpack_portable(add_cleanup):
    """The portable zip unpacked into a folder of its own, removed through `add_cleanup` (a test's
    addCleanup or addClassCleanup): (the program's path, the folder screenshots go to)."""
    folder = tempfile.mkdtemp(prefix="gw-portable-")
    add_cleanup(shutil.rmtree, folder, True)
    with zipfile.ZipFile(os.environ["GW_ZIP"]) as archive:
        archive.extractall(folder)
    return os.path.join(folder, "Gladwhirl", "gladwhirl.exe"), os.environ.get("GW_SHOTS", folder)


class WineDesktop(XDesktop):
    home_prefix = "gw-wine-e2e-"
    # Wine names a program's X windows after its exe; its shell docks the tray icons.
    app_class = "gladwhirl.exe"
    tray_icon_class = "explorer.exe"

    def _environment(self):
        env = dict(super()._environment(), WINEPREFIX=os.path.join(self.home, "wine"),
                   WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   # Wine cannot compile Qt Quick's Direct3D shaders; OpenGL draws.
                   QSG_RHI_BACKEND="opengl", WINEQT_FORCE_STDERR_LOGGING="1")
        for name in ("WINEPATH", "WINEQT_PLUGIN_PATH", "QML_IMPORT_PATH"):
            env.pop(name, None)  # the program must find everything beside itself
        # Wine's DirectWrite, behind Qt's default font engine, crashes the program now and
        # then (in QString::fromUtf16 on a bad name); FreeType draws the same fonts.
        env["WINEQT_QPA_PLATFORM"] = "windows:fontengine=freetype"
        return env

    def _set_up(self):
        super()._set_up()
        subprocess.run(["wine", "wineboot", "-i"], env=self.env, capture_output=True, timeout=180,
                       check=True)
        # A new profile goes on settling (services, fonts, settings broadcasts) after wineboot
        # returns; a program started meanwhile can be hit by it.
        subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True, timeout=180)
        # The crash dialog would wait for a click; a crash is to end the run instead.
        self.wine(["reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog",
                   "/t", "REG_DWORD", "/d", "0", "/f"])

    def _after_apps(self):
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=60)

    def wine(self, argv, timeout=120):
        return self.run(["wine", *argv], timeout=timeout)

    def launch(self, exe):
        return self._launch(["wine", exe], cwd=os.path.dirname(exe))

    def windows_path(self, *parts):
        """A folder of the Wine user's profile, as a Linux path."""
        return os.path.join(self.env["WINEPREFIX"], "drive_c", "users", getpass.getuser(), *parts)

    @property
    def database(self):
        return self.windows_path("AppData", "Roaming", APP_ID, "gladwhirl.db")

    def migrated(self):
        try:
            return self.query("SELECT count(*) FROM schema_migrations")[0][0] >= MIGRATION_COUNT
        except sqlite3.Error:
            return False

    def main_window(self, title="^Gladwhirl", timeout=60):
        """The main window, by its title: "Gladwhirl", or ending so while a block runs."""
        try:
            return wait_for(lambda: self.window_ids(title, visible_only=True), timeout=timeout,
                            what=f"a window titled {title}")[0]
        except AssertionError as missing:
            shown = [self.title(window) for window in self.window_ids(".", visible_only=True)]
            raise AssertionError(f"{missing}; the windows shown: {shown}") from None

    def title(self, window):
        return self.run(["xdotool", "getwindowname", window]).stdout.rstrip("\n")

    def first_start(self, exe):
        """Starts the program on the fresh profile until its database is made."""
        app = self.launch(exe)
        self.main_window()
        wait_for(self.migrated, timeout=60, what="the database in the roaming profile")
        return app

    def stop(self, app):
        app.terminate()
        app.wait(30)
        wait_for(lambda: not self.window_ids("^Gladwhirl", visible_only=True), timeout=30,
                 what="the window gone")

    def onboard(self, exe, **settings):
        """The program's own first start, then the tour marked done and `settings` stored."""
        self.stop(self.first_start(exe))
        finish_tour(self.database)
        for key, value in settings.items():
            write_setting(self.database, key, value)

    def onboarded_database(self, exe):
        """A database made by the program itself with the tour done, saved beside the profile
        so that each run may start again from it."""
        self.onboard(exe)
        template = os.path.join(self.home, "onboarded.db")
        # A copy of the file alone could miss what still sits in its write-ahead log.
        with sqlite3.connect(self.database) as source, sqlite3.connect(template) as copy:
            source.backup(copy)
        source.close()
        copy.close()
        return template

    def restore_database(self, template):
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(self.database + suffix):
                os.remove(self.database + suffix)
        shutil.copyfile(template, self.database)

    def keys(self, window, *keys):
        self.run(["xdotool", "windowactivate", "--sync", window])
        self.run(["xdotool", "key", "--clearmodifiers", "--delay", "150", *keys])


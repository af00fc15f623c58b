"""The installer under Wine: a silent install puts the program into the user's own programs
folder with a Start-menu shortcut and an "Apps & features" entry, the installed program starts,
and a silent uninstall takes the program away and leaves the user's data as it was.
Env: GW_SETUP."""
import hashlib
import os
import subprocess
import unittest

from wine_desktop import WineDesktop, wait_for

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\app.gladwhirl.desktop"


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class WineInstallerTest(unittest.TestCase):
    def setUp(self):
        self.desktop = WineDesktop().__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.programs = self.desktop.windows_path("AppData", "Local", "Programs", "Gladwhirl")
        self.shortcut = self.desktop.windows_path(
            "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs", "Gladwhirl.lnk")

    def registry(self):
        return self.desktop.wine(["reg", "query", UNINSTALL_KEY]).stdout

    def test_silent_install_start_and_uninstall_keeps_the_data(self):
        result = self.desktop.wine([os.environ["GW_SETUP"], "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        # The silent installer hands over to a child that may still be copying.
        wait_for(lambda: os.path.exists(os.path.join(self.programs, "uninstall.exe")),
                 timeout=120, what="the installed program")
        subprocess.run(["wineserver", "-w"], env=self.desktop.env, timeout=300)
        for part in ("gladwhirl.exe", "gladwhirl-sound.dll", "qt.conf",
                     os.path.join("plugins", "platforms", "qwindows.dll"),
                     os.path.join("qml", "QtQuick", "Controls", "Basic")):
            self.assertTrue(os.path.exists(os.path.join(self.programs, part)), part)
        self.assertTrue(os.path.exists(self.shortcut))
        entry = self.registry()
        self.assertIn("Gladwhirl", entry)
        self.assertIn("uninstall.exe", entry)

        app = self.desktop.launch(os.path.join(self.programs, "gladwhirl.exe"))
        self.desktop.main_window()
        wait_for(lambda: os.path.exists(self.desktop.database), timeout=60, what="the database")
        app.terminate()
        app.wait(30)
        subprocess.run(["wineserver", "-w"], env=self.desktop.env, timeout=120)
        kept = digest(self.desktop.database)

        uninstaller = os.path.join(self.programs, "uninstall.exe")
        self.assertEqual(self.desktop.wine([uninstaller, "/S"], timeout=300).returncode, 0)
        # The uninstaller runs from a copy of itself and removes the folder after it exits.
        wait_for(lambda: not os.path.exists(os.path.join(self.programs, "gladwhirl.exe")),
                 timeout=120, what="the program removed")
        subprocess.run(["wineserver", "-w"], env=self.desktop.env, timeout=120)
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertNotIn("uninstall.exe", self.registry())
        self.assertEqual(digest(self.desktop.database), kept)


if __name__ == "__main__":
    unittest.main()

"""The installed tree as a distribution would check it: `cmake --install` into a temporary
prefix lays out every file, the validators accept the entry and the metainfo, the installed
program starts, and the start-up desktop entry is only a fallback. With GW_DEB set, the same
for the contents of that package unpacked into a temporary root."""
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from desktop_session import DesktopSession, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"
APP_ID = "app.gladwhirl.desktop"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


class InstalledTree:
    """What an installed tree under `root` must hold, and a desktop to start it on."""

    def assert_laid_out(self, share):
        expected = [f"applications/{APP_ID}.desktop", f"metainfo/{APP_ID}.metainfo.xml",
                    f"icons/hicolor/scalable/apps/{APP_ID}.svg", "man/man1/gladwhirl.1.gz",
                    "doc/gladwhirl/copyright", "doc/gladwhirl/changelog.Debian.gz"]
        for name in expected:
            self.assertTrue(os.path.isfile(os.path.join(share, name)), name)
        # Sound comes from a module the program loads at the first sound.
        modules = glob.glob(os.path.join(os.path.dirname(share), "lib", "**",
                                         "gladwhirl-sound.so"), recursive=True)
        self.assertEqual(len(modules), 1, "the sound module")
        symbols = subprocess.run(["nm", "-D", "--defined-only", modules[0]], capture_output=True,
                                 text=True, check=True).stdout
        self.assertIn("gladwhirlSoundOutput", symbols)
        for size in ICON_SIZES:
            with self.subTest(icon=size):
                icon = os.path.join(share, f"icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
                self.assertEqual(png_size(icon), (size, size))

    def assert_valid(self, share):
        for argv in (["desktop-file-validate", f"{share}/applications/{APP_ID}.desktop"],
                     ["appstreamcli", "validate", "--no-net", "--pedantic",
                      f"{share}/metainfo/{APP_ID}.metainfo.xml"]):
            result = subprocess.run(argv, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def start(self, binary, share=None):
        """A desktop with the program from `binary` running; `share` joins the data folders."""
        session = DesktopSession(binary).__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        if share:
            session.env["XDG_DATA_DIRS"] = f"{share}:/usr/share"
        app = session.launch()
        session.main_window()
        self.assertIsNone(app.poll(), session.output(app))
        return session, app


class InstallTest(InstalledTree, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="gw-install-")
        subprocess.run(["cmake", "--install", os.path.dirname(os.path.abspath(BINARY)),
                        "--prefix", cls.prefix], check=True, stdout=subprocess.DEVNULL)
        cls.share = os.path.join(cls.prefix, "share")
        cls.binary = os.path.join(cls.prefix, "bin", "gladwhirl")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def test_every_file_is_laid_out_and_valid(self):
        self.assertTrue(os.access(self.binary, os.X_OK))
        self.assert_laid_out(self.share)
        self.assert_valid(self.share)

    def test_the_start_up_entry_is_only_a_fallback_for_a_missing_installed_one(self):
        session, app = self.start(self.binary)
        fallback = os.path.join(session.home, ".local/share/applications", f"{APP_ID}.desktop")
        wait_for(lambda: os.path.exists(fallback), what="fallback desktop entry")
        with open(fallback) as f:
            self.assertIn(f'Exec="{self.binary}"', f.read())
        app.terminate()
        app.wait(10)

        # Installed where the desktop looks: the fallback would hide that entry, so it goes.
        session.env["XDG_DATA_DIRS"] = f"{self.share}:/usr/share"
        app = session.launch()
        session.main_window()
        wait_for(lambda: not os.path.exists(fallback), what="fallback entry removed")

    def test_an_entry_the_user_wrote_is_left_alone(self):
        session = DesktopSession(self.binary).__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        folder = os.path.join(session.home, ".local/share/applications")
        os.makedirs(folder)
        own = os.path.join(folder, f"{APP_ID}.desktop")
        with open(own, "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n")
        session.env["XDG_DATA_DIRS"] = f"{self.share}:/usr/share"
        session.launch()
        session.main_window()
        with open(own) as f:
            self.assertIn("Name=Mine", f.read())


@unittest.skipUnless(os.environ.get("GW_DEB"), "GW_DEB names no package")
class PackageTest(InstalledTree, unittest.TestCase):
    def test_the_unpacked_package_is_complete_and_starts(self):
        root = tempfile.mkdtemp(prefix="gw-deb-")
        self.addCleanup(shutil.rmtree, root, True)
        subprocess.run(["dpkg-deb", "-x", os.environ["GW_DEB"], root], check=True)
        share = os.path.join(root, "usr/share")
        self.assert_laid_out(share)
        self.assert_valid(share)
        self.start(os.path.join(root, "usr/bin/gladwhirl"), share)


if __name__ == "__main__":
    unittest.main()

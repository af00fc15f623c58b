"""A private Wayland desktop for end-to-end runs: sway on its headless backend, a session bus with
the accessibility bus on it, and a fresh configuration folder; no X server at all.

sway will not run as root. Run as root (as CI does), the harness starts it as the unprivileged
`nobody` in a runtime folder of that user's own, and the app, still root, reaches the display by
the socket's full path."""
import os
import pwd
import shutil
import subprocess
import tempfile

from accessible_session import MAIN, AccessibleSession
from desktop_session import wait_for

COMPOSITOR_USER = "nobody"
SWAY_CONFIG = "xwayland disable\noutput HEADLESS-1 resolution {width}x{height}\n"


def sway_missing():
    """Why a Wayland run cannot happen here, or None."""
    for program in ("sway", "setpriv"):
        if shutil.which(program) is None:
            return f"{program} is not installed (scripts/install-deps.sh installs it)"
    return None


class WaylandSession(AccessibleSession):
    def __init__(self, binary, height=800):
        super().__init__(binary)
        # sway tiles the main window over the whole screen; a tall screen shows a long page
        # whole, as nothing here can scroll it.
        self.screen = (1280, height)

    def _set_up(self):
        self.home = tempfile.mkdtemp(prefix="gw-e2e-wayland-")
        # The compositor's user must reach its own folder inside.
        os.chmod(self.home, 0o755)
        self.config = os.path.join(self.home, "config")
        self.runtime = os.path.join(self.home, "runtime")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        socket = self._start_compositor()
        self.env = dict(os.environ, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                        HOME=self.home, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")
        # Nothing may reach X: Qt must choose Wayland by itself, and there is no X to fall to.
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(name, None)
        self._start_bus()
        self._start_accessibility()

    def _start_compositor(self):
        folder = os.path.join(self.home, "compositor")
        os.makedirs(folder, mode=0o700)
        config = os.path.join(folder, "config")
        with open(config, "w") as out:
            out.write(SWAY_CONFIG.format(width=self.screen[0], height=self.screen[1]))
        argv = ["sway", "-c", config]
        if os.geteuid() == 0:
            user = pwd.getpwnam(COMPOSITOR_USER)
            os.chown(folder, user.pw_uid, user.pw_gid)
            os.chown(config, user.pw_uid, user.pw_gid)
            argv = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                    "--clear-groups"] + argv
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder,
               "XDG_RUNTIME_DIR": folder, "WLR_BACKENDS": "headless",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.compositor_log = open(os.path.join(self.home, "sway.log"), "w+")
        sway = subprocess.Popen(argv, env=env, stdout=self.compositor_log,
                                stderr=subprocess.STDOUT)
        self.procs.append(sway)

        def socket():
            if sway.poll() is not None:
                self.compositor_log.seek(0)
                raise RuntimeError("sway ended: " + self.compositor_log.read()[-2000:])
            names = [n for n in os.listdir(folder)
                     if n.startswith("wayland-") and not n.endswith(".lock")]
            return os.path.join(folder, names[0]) if names else None
        return wait_for(socket, timeout=20, what="the Wayland display")

    def __exit__(self, *exc):
        super().__exit__(*exc)
        if getattr(self, "compositor_log", None):
            self.compositor_log.close()

    def command(self, *args):
        """Runs the program once more with `args`, as a desktop's keyboard settings would, and
        returns its exit code once it has handed over and left."""
        return subprocess.run([self.binary, *args], env=self.env, capture_output=True,
                              timeout=20).returncode

    def main_window(self):
        """Waits until the main window shows; Wayland gives no program another's window id."""
        self.wait_for_window(MAIN, timeout=30)

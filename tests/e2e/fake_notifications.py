"""Records what the app sends over the session bus of a DesktopSession: notifications (a real
notification daemon owns the name, dbus-monitor reads the calls) and taskbar-progress signals."""
import re
import subprocess
import threading

from desktop_session import wait_for

NOTIFY_RULE = "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"
LAUNCHER_RULE = "type='signal',interface='com.canonical.Unity.LauncherEntry',member='Update'"

_HEADER = re.compile(r"^(method call|signal) .*member=(\w+)")
_SCALAR = re.compile(r'^\s*(?:variant\s+)?(string|uint32|int32|double|boolean|int64) "?(.*?)"?$')


class BusRecorder:
    """Starts a notification daemon on the session's bus and watches it with dbus-monitor."""

    def __init__(self, session, daemon=("dunst",)):
        self.session = session
        self.messages = []  # (member, [scalar values in order, nested ones included])
        self._lock = threading.Lock()
        if daemon:
            session.background(list(daemon))
            self._wait_for_name()
        self._monitor = subprocess.Popen(
            ["dbus-monitor", "--address", session.env["DBUS_SESSION_BUS_ADDRESS"],
             NOTIFY_RULE, LAUNCHER_RULE],
            env=session.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        session.procs.append(self._monitor)
        threading.Thread(target=self._read, daemon=True).start()

    def _wait_for_name(self):
        wait_for(lambda: "org.freedesktop.Notifications" in self.session.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"]).stdout,
            what="notification daemon")

    def _read(self):
        current = None
        for line in self._monitor.stdout:
            header = _HEADER.match(line)
            if header:
                current = (header.group(2), [])
                with self._lock:
                    self.messages.append(current)
                continue
            scalar = _SCALAR.match(line)
            if current and scalar:
                current[1].append(scalar.group(2))
        self._monitor.stdout.close()

    def notifications(self):
        """(app, summary, body) of every Notify call, in order."""
        with self._lock:
            return [(args[0], args[3], args[4]) for member, args in self.messages
                    if member == "Notify" and len(args) >= 5]

    def launcher_updates(self):
        """The properties of every LauncherEntry Update, as {name: text value}."""
        updates = []
        with self._lock:
            for member, args in self.messages:
                if member == "Update" and args:
                    values = args[1:]
                    updates.append(dict(zip(values[0::2], values[1::2])))
        return updates

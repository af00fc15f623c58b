"""A program's clocks read from a file the test rewrites (libfaketime). By default only the wall
clock moves and the clocks of real time (monotonic, boot time) stay true, as when the user sets
the time; with `real_time_too` every clock moves at once, as across a sleep of the machine."""
import os

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"


class FakedClock:
    def __init__(self, folder, real_time_too=False):
        self.path = os.path.join(folder, "faketime")
        self.set("+0")
        self.env = {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path,
                    "FAKETIME_NO_CACHE": "1"}
        if not real_time_too:
            self.env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"

    def set(self, offset):
        """`offset` from the true time, in libfaketime's words: "+15m", "-1h"."""
        with open(self.path + ".new", "w") as file:
            file.write(offset + "\n")
        os.replace(self.path + ".new", self.path)

"""A program's wall clock read from a file the test rewrites (libfaketime); its clocks of real
time (monotonic, boot time) stay true, as when the user sets the time."""
import os

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"


class FakedClock:
    def __init__(self, folder):
        self.path = os.path.join(folder, "faketime")
        self.set("+0")
        self.env = {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path,
                    "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def set(self, offset):
        """`offset` from the true time, in libfaketime's words: "+2h", "-1h"."""
        with open(self.path + ".new", "w") as file:
            file.write(offset + "\n")
        os.replace(self.path + ".new", self.path)

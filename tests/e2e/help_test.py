"""Help on a real desktop, as a user reaches it: open it, type into the search that has the
focus, and hear the best topic first."""
import sys
import unittest

from accessible_session import AccessibleSession, ModuleTemplate
from desktop_session import wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/gladwhirl"

TEMPLATE = ModuleTemplate(BINARY)
setUpModule = TEMPLATE.make
tearDownModule = TEMPLATE.remove


def topics_after(tree, heading):
    """The names of the topic headers that follow the results heading, in reading order."""
    names = [item["name"] for item in tree]
    if heading not in names:
        return []
    rest = tree[names.index(heading) + 1:]
    return [item["name"] for item in rest if item["role"] in ("push button", "toggle button")]


class HelpTest(unittest.TestCase):
    def setUp(self):
        self.session = AccessibleSession(BINARY).__enter__()
        self.session.launch_onboarded(TEMPLATE.path)
        self.session.wait_for_name("Today", timeout=30)

    def tearDown(self):
        self.session.__exit__(None, None, None)

    def test_searching_pausing_lists_pause_and_skip_first(self):
        self.session.press("Help", role="push button")
        self.session.wait_for_name("Search help")
        self.session.type_text("pausing")
        heading = '4 topics match "pausing"'
        self.session.wait_for_name(heading)
        found = wait_for(lambda: topics_after(self.session.tree(), heading),
                         what="topics under the results heading")
        self.assertEqual(found[0], "Pause, skip or step away", found)


if __name__ == "__main__":
    unittest.main()

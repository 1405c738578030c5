"""Two windows of the edition of the script tool named on the command line, on one home. They save, rename and delete
replays, change the top speed and add custom tractors, in turns that a seeded table gives, and are killed now and then.
At the end every change that a window reported is in the store, unless a later one has undone it."""

import os
import random
import sys
import tempfile
import unittest

from script_tool import ScriptTool

PROGRAM = os.path.abspath(sys.argv.pop(1))
IS_MOBILE = PROGRAM.endswith("mobile")
SLOTS = 7 if IS_MOBILE else 10
SAVE_ERROR = "Unable to save. The storage may be full or read-only."
MAX_TRACTORS = 3  # so that the list of tractors shows them all
FIRST_SEED = int(os.environ.get("QUILLANE_SEED", 1))
SEEDS = range(FIRST_SEED, FIRST_SEED + int(os.environ.get("QUILLANE_SEEDS", 4)))  # scripts/soak runs many more
TURNS = 24


class Window(ScriptTool):
    """A program as the learner sees it, through the script tool."""

    def __init__(self, home):
        super().__init__(PROGRAM, "--home", home)
        self.start()

    def start(self):
        """Past the splash screen, which a program that has started afresh shows again."""
        self.ask("frames 10")
        self.click("Start", frames=30)

    def turn_to(self):
        """A program that another has written behind its back starts afresh."""
        self.ask("focus")
        self.ask("frames 10")
        if "Start" in self.texts():
            self.click("Start", frames=30)

    def drive(self):
        lines = ["touch begin 1 60 420", "touch move 1 60 300", "frames 20", "touch end 1 60 300"] if IS_MOBILE \
            else ["key down 38", "frames 20", "key up 38"]
        for line in lines:
            self.ask(line)

    def rows(self, button):
        """Opens a list of slots, and gives the text of each row."""
        self.click(button, frames=15)
        return [text for text in self.texts() if text.split(". ")[0].isdigit() and ". " in text][:SLOTS]

    def close_list(self):
        """By a touch outside it, on the lot."""
        self.ask("frames 15")
        self.ask("click 700 200")
        self.ask("frames 2")

    def name(self, name):
        self.ask("frames 2")
        self.ask("type " + name)
        self.click("OK")
        return SAVE_ERROR not in self.texts()


class TwoWindowsTest(unittest.TestCase):
    def test_no_reported_change_is_lost(self):
        for seed in SEEDS:
            with self.subTest(seed=seed), tempfile.TemporaryDirectory() as home:
                self.interleave(random.Random(seed), home)

    @staticmethod
    def expected(slots):
        """The rows of the slots that have been saved into or deleted."""
        return ["%d. %s" % (slot + 1, slots[slot] or "Empty...") if slot in slots else None for slot in range(SLOTS)]

    @staticmethod
    def known(rows, slots):
        return [row if slot in slots else None for slot, row in enumerate(rows)]

    def interleave(self, chance, home):
        windows = [Window(home), Window(home)]
        slots = {}  # the name in each slot that has been reported, or None once it is deleted
        top_speed, tractors = 5, 0
        front = 0
        for turn in range(TURNS):
            number = chance.randrange(2)
            window = windows[number]
            if number != front:
                windows[front].ask("blur")
                # Now and then the window is used without being told that it is in front again.
                if chance.random() < 0.7:
                    window.turn_to()
                    self.assertEqual(self.known(window.rows("Replays"), slots), self.expected(slots))
                    window.close_list()
                front = number
            action = chance.choice(["save", "save", "rename", "delete", "speed", "tractor", "kill", "kill saving"])
            name = "T%d" % turn
            if action in ("save", "kill saving"):
                window.drive()
                rows = window.rows("Save Replay")
                slot = chance.randrange(len(rows))
                window.click(rows[slot])
                if action == "kill saving":
                    window.ask("type " + name)
                    window.kill()
                    windows[number] = Window(home)
                elif window.name(name):
                    slots[slot] = name
            elif action in ("rename", "delete"):
                rows = window.rows("Replays")
                filled = [slot for slot, row in enumerate(rows) if not row.endswith("...")]
                if filled:
                    slot = chance.choice(filled)
                    icon = sum(1 for earlier in filled if earlier < slot)
                    if action == "rename":
                        window.click("EditIcon", index=icon)
                        if window.name(name):
                            slots[slot] = name
                    else:
                        window.click("DeleteIcon", index=icon)
                        window.click("Yes", frames=40)  # the web edition writes a delete with the next write
                        slots[slot] = None
                window.close_list()
            elif action == "speed":
                window.click("Truck")
                shown = window.texts()
                step = int(shown[shown.index("Top Speed:") - 1])
                arrow = 1 if step < 9 and chance.random() < 0.5 or step == 1 else 0
                window.click("Arrow", index=arrow, frames=40)  # the store writes it within a second
                shown = window.texts()
                top_speed = int(shown[shown.index("Top Speed:") - 1])
                window.click("Truck")
            elif action == "tractor" and tractors < MAX_TRACTORS:
                window.click("Truck")
                window.click("Edit", frames=10)
                window.click("New", frames=5)
                window.click("Back", frames=10)
                tractors += 1
                window.click("Truck")
            elif action == "kill":
                window.kill()
                windows[number] = Window(home)
        for window in windows:
            window.close()

        checker = Window(home)
        self.assertEqual(self.known(checker.rows("Replays"), slots), self.expected(slots))
        checker.close_list()
        checker.click("Truck")
        shown = checker.texts()
        self.assertEqual(int(shown[shown.index("Top Speed:") - 1]), top_speed)
        checker.click("Edit", frames=10)
        checker.click("New", frames=5)  # which brings the last rows of the list into view
        self.assertEqual(checker.texts()[3:].count("[Custom]"), tractors + 1)
        checker.close()


unittest.main()

"""Drives at random in every lot with the script tools of the two editions, which the command line names: web, then
mobile. Each drive is recorded on a window of one size, which now and then is resized during the drive, exported, and
replayed in both editions on windows of other sizes, where it has to end as the drive did and show its whole lot. QUILLANE_DRIVES sets how many drives to make, two in each lot by default,
and QUILLANE_SEED the first one's seed."""

import os
import pathlib
import random
import sys
import tempfile
import unittest

from script_tool import ScriptTool

WEB, MOBILE = sys.argv.pop(1), sys.argv.pop(1)
LOTS = ["90° Back-In", "60° Back-In", "45° Back-In", "90° Pull-Through", "60° Pull-Through", "45° Pull-Through",
        "30° Pull-Through", "Parallel Parking"]
# From 800x600 to 2560x1080 in the web edition; phones from 9:20 upright to 4:3 in the mobile one
WINDOWS = {WEB: ["800x600", "1024x600", "1280x800", "1920x1080", "2560x1080"],
           MOBILE: ["360x800", "380x800", "800x380", "800x480", "1280x800", "1024x768"]}
DRIVES = int(os.environ.get("QUILLANE_DRIVES", 2 * len(LOTS)))
FIRST = int(os.environ.get("QUILLANE_SEED", 0))


class Player(ScriptTool):
    """One run of an edition on a window of one size, from the setup view on."""

    def __init__(self, test, tool, window):
        self.home = pathlib.Path(test.enterContext(tempfile.TemporaryDirectory()))
        super().__init__(tool, "--home", self.home, "--size", window)
        test.enterContext(self)
        self.is_web = tool == WEB
        self.windows = WINDOWS[tool]
        self.stage = self.stage_of(window)
        self.ask("frames 10")
        self.press("Start")

    def press(self, *names):
        """The topmost of each name, in turn."""
        for name in names:
            self.click(name, index=-1, frames=4)

    def stage_of(self, window):
        """The size of the stage that a window of that size has, rounded as the program rounds it."""
        width, height = map(int, window.split("x"))
        return (int(1024 * (width / height / (1024 / 600))), 600) if self.is_web else \
            (1024, int(600 * (height / width / (600 / 1024))))

    def resize(self, window):
        self.ask("resize %s %s" % tuple(window.split("x")))
        self.stage = self.stage_of(window)

    def expect_the_whole_lot(self, test):
        """It lies in the window, as large as the window allows."""
        lot, (width, height) = self.ask("state")["lot"], self.stage
        test.assertGreater(lot["x"], -1e-6)
        test.assertGreater(lot["y"], -1e-6)
        test.assertLess(lot["x"] + lot["w"], width + 1e-6)
        test.assertLess(lot["y"] + lot["h"], height + 1e-6)
        test.assertLess(min(width - lot["w"], height - lot["h"]), 1e-6)

    def choose_lot(self, lot):
        if lot != LOTS[0]:
            self.press("Lot", LOTS[0], lot, "Lot")

    def drive(self, test, seed):
        """Random legs until a hit or the last one, and then on until the rig stands still: where it ends. A resize or a
        turned phone between two legs changes nothing of the drive."""
        chance = random.Random(seed)
        for _ in range(chance.randint(2, 6)):
            pedal, wheel = chance.choice([1, 1, -1, 0]), chance.choice([-1, -0.5, 0, 0.5, 1])
            self.hold(pedal, wheel, chance.randint(20, 140))
            before = self.ask("state")
            if before["contact"]:
                break
            if before["gameState"] == "driving" and chance.random() < 0.3:
                self.resize(chance.choice(self.windows))
                after = self.ask("state")
                test.assertEqual(where(after) + [after["scale"]], where(before) + [before["scale"]])
                self.expect_the_whole_lot(test)
        self.hold(0, 0, 1)
        for _ in range(50):
            state = self.ask("frames 30", "state")
            if state["contact"] or state["tractor"]["speed"] == 0:
                return state
        raise AssertionError("The rig never stops")

    def hold(self, pedal, wheel, frames):
        if self.is_web:
            keys = [38 if pedal > 0 else 40] * (pedal != 0) + [37 if wheel < 0 else 39] * (wheel != 0)
            self.ask(*[f"key down {key}" for key in keys], f"frames {frames}", *[f"key up {key}" for key in keys])
            return
        fingers = []
        for finger, (thumb, share) in enumerate([("GasPedalIcon", pedal), ("SteeringIcon", wheel)], 1):
            if share != 0:
                x, y = self.find(thumb)[-1]
                self.ask(f"touch begin {finger} {x} {y}", f"touch move {finger} {x} {y - 150 * share}")
                fingers.append(finger)
        self.ask(f"frames {frames}", *[f"touch end {finger} -1 -1" for finger in fingers])

    def export(self, file):
        """Into the documents folder, where the mobile edition puts it and the web edition is told to."""
        exported = self.home / "Documents/Drive.qlx"
        self.press("Save Replay", "1. Save new recording...")
        self.ask("type Drive", f"pick {exported}")
        self.press("OK", "Replays", "ExportIcon")
        file.write_bytes(exported.read_bytes())

    def replay(self, test, file, chance):
        """Imports the file and plays it, with a resize on the way: where the replay ends."""
        mine = self.home / "Documents" / file.name
        mine.write_bytes(file.read_bytes())
        self.ask(f"pick {mine}")
        self.press("Replays", "ImportIcon")
        if not self.is_web:
            self.press(mine.name)
        self.expect_the_whole_lot(test)
        for _ in range(100):
            if self.ask("frames 60", "state")["replay"] == "finished":
                self.expect_the_whole_lot(test)
                return self.ask("frames 2", "state")  # a hit is found in the frame after the last move
            if chance.random() < 0.2:
                self.resize(chance.choice(self.windows))
                self.expect_the_whole_lot(test)
        raise AssertionError("The replay never ends")


def where(state):
    """All that the end of a drive is known by."""
    parts = [state["tractor"], state["trailer"], state["contact"] or {"x": -1, "y": -1}]
    return [part.get(measure, 0) for part in parts for measure in ("x", "y", "rotation")]


class ReplayExchangeTest(unittest.TestCase):
    def test_every_replay_ends_where_its_drive_did_in_either_edition_on_any_window(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        hits = 0
        for drive in range(FIRST, FIRST + DRIVES):
            lot, recorder = LOTS[drive % len(LOTS)], [WEB, MOBILE][drive // len(LOTS) % 2 ^ drive % 2]
            chance = random.Random(drive)
            window = WINDOWS[recorder][drive % len(WINDOWS[recorder])]
            with self.subTest(drive=drive, lot=lot, recorder=recorder, window=window):
                player = Player(self, recorder, window)
                player.choose_lot(lot)
                driven = player.drive(self, drive)
                hits += driven["contact"] is not None
                file = folder / f"{drive}.qlx"
                player.export(file)
                for replayer in (WEB, MOBILE):
                    other = chance.choice([each for each in WINDOWS[replayer] if each != window])
                    with self.subTest(replayer=replayer, window=other):
                        replayed = Player(self, replayer, other).replay(self, file, chance)
                        for found, wanted in zip(where(replayed), where(driven)):
                            self.assertAlmostEqual(found, wanted, delta=1e-6)
        self.assertTrue(0 < hits < DRIVES or DRIVES < 4, hits)


unittest.main()

"""Two windows of the edition of the script tool named on the command line, on one home. They save, rename and delete
replays, change the top speed and add custom tractors, in turns that a seeded table gives. Now and then one is killed,
is stopped while it writes, has a write fail after the new store is in place, or has its dialog answered after the
other has changed the store; and the store is damaged or made too large to be read, or its lock is. At the end every
change that a window reported is in the store, unless a later one has undone it, and each window can still save."""

import fcntl
import glob
import os
import random
import resource
import shutil
import signal
import struct
import sys
import tempfile
import time
import unittest

from script_tool import ScriptTool

PROGRAM = os.path.abspath(sys.argv.pop(1))
IS_MOBILE = PROGRAM.endswith("mobile")
# The sanitizers need descriptors of their own when an error is thrown, which a limit on them would take away.
CAN_LIMIT_DESCRIPTORS = "/sanitize/" not in PROGRAM
SLOTS = 7 if IS_MOBILE else 10
SAVE_ERROR = "Unable to save. The storage may be full or read-only."
REFUSAL = "Unable to save: another window has changed this slot meanwhile."
SET_ASIDE, UNWRITTEN = "Saved data could not be read", "Not saved yet"  # told by a window of itself
STORE = "Orvessa"
# Written by an older version, whose custom tractors held no identity: "Alpha" and "Beta".
OLDER_STORE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "two-tractors-without-identity.store")
MAX_TRACTORS = 3  # so that the list of tractors shows them all
FIRST_SEED = int(os.environ.get("QUILLANE_SEED", 1))
SEEDS = range(FIRST_SEED, FIRST_SEED + int(os.environ.get("QUILLANE_SEEDS", 4)))  # scripts/soak runs many more
TURNS = 24


class Window(ScriptTool):
    """A program as the learner sees it, through the script tool."""

    told = []  # the titles of what windows have told of themselves, and where a store set aside is kept

    def __init__(self, home):
        super().__init__(PROGRAM, "--home", home)
        self.refusal_due = False  # of a delete that the web edition has still to write
        self.start()

    def start(self):
        """Past the splash screen."""
        self.ask("frames 10")
        self.click("Start", frames=30)

    def send(self, line):
        """A window that has started afresh, whatever the learner did last, shows nothing until it has loaded again:
        the learner waits for that, and then sees what it showed before, without the splash screen."""
        answer = super().send(line)
        if answer.get("afresh"):
            assert "error" not in self.send("frames 10")
            assert "Start" not in self.texts(), "a fresh start has shown the splash screen"
        return answer

    def turn_to(self):
        """A program that another has written behind its back starts afresh, back at what it showed. Tells whether it
        has."""
        answers = [self.ask("focus"), self.ask("frames 10")]
        return self.close_notices() or any(answer.get("afresh") for answer in answers)

    def close_notices(self):
        """Closes what the window tells of itself: that the store has been set aside, or a change is not saved yet;
        and the refusal of a delete that it has written since. Tells whether it has then started afresh, as it does
        that was turned to while one showed."""
        afresh = False
        while True:
            shown = self.texts()
            if self.refusal_due and REFUSAL in shown:
                self.refusal_due = False
                self.click("Close")
                continue
            title = next((title for title in (SET_ASIDE, UNWRITTEN) if title in shown), None)
            if title is None:
                return afresh
            Window.told.append((title, next((text for text in shown if "unreadable-" in text), None)))
            self.click("Close", -1)
            afresh = bool(self.ask("frames 10").get("afresh")) or afresh

    def drive(self):
        lines = ["touch begin 1 60 420", "touch move 1 60 300", "frames 20", "touch end 1 60 300"] if IS_MOBILE \
            else ["key down 38", "frames 20", "key up 38"]
        for line in lines:
            self.ask(line)

    def rows(self, button):
        """Opens a list of slots, and gives the text of each row."""
        self.close_notices()
        self.click(button, frames=15)
        return [text for text in self.texts() if text.split(". ")[0].isdigit() and ". " in text][:SLOTS]

    def close_list(self):
        """By a touch outside it, on the lot."""
        self.ask("frames 15")
        self.ask("click 700 200")
        self.ask("frames 2")

    def name(self, name, frames=2):
        """Types the name and presses OK. The error that this leads to, which it closes, or None."""
        self.ask("frames 2")
        self.ask("type " + name)
        self.click("OK", frames=frames)
        return self.error()

    def error(self):
        self.close_notices()
        shown = self.texts()
        error = next((text for text in shown if text in (SAVE_ERROR, REFUSAL)), None)
        if error:
            self.click("Close")
        return error

    def end_drive(self):
        if "Reset" in self.texts():
            self.click("Reset")

    def open_save_dialog(self, chance):
        """After a drive. Gives the slot and what its row showed."""
        self.drive()
        rows = self.rows("Save Replay")
        slot = chance.randrange(len(rows))
        self.click(rows[slot])
        return slot, shown_name(rows[slot])

    def fail_after_rename(self, failing):
        """Until told otherwise, its writes put the store in place and then fail: there is no descriptor left for
        syncing the folder, which is the third that a write opens."""
        if failing:
            used = {int(name) for name in os.listdir("/proc/%d/fd" % self.tool.pid)}
            free = [number for number in range(len(used) + 3) if number not in used]
            self.limit = resource.prlimit(self.tool.pid, resource.RLIMIT_NOFILE)
            resource.prlimit(self.tool.pid, resource.RLIMIT_NOFILE, (free[2], self.limit[1]))
        else:
            resource.prlimit(self.tool.pid, resource.RLIMIT_NOFILE, self.limit)
            self.ask("frames 620")  # in which the store tries again, and makes good what has failed


def shown_name(row):
    """What a row shows of its slot: a name, or None for an empty slot."""
    name = row.split(". ", 1)[1]
    return None if name.endswith("...") else name


def wait_until_stopped(pid):
    """A signal to stop reaches a process that runs on another processor only at its next turn to the kernel."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        with open("/proc/%d/stat" % pid) as stat:
            if stat.read().rpartition(")")[2].split()[0] == "T":
                return
    raise AssertionError("the window does not stop")


def is_locked(home):
    """Whether a program holds the store's lock."""
    try:
        with open(os.path.join(home, STORE + ".lock"), "rb") as lock:
            asked = struct.pack("hhqqi4x", fcntl.F_WRLCK, os.SEEK_SET, 0, 0, 0)
            return struct.unpack("hhqqi4x", fcntl.fcntl(lock, fcntl.F_OFD_GETLK, asked))[0] != fcntl.F_UNLCK
    except FileNotFoundError:
        return False


def damage(home, chance):
    """As a fault of the disk does: the store ends in what no program wrote, its checksum among it, or it is too large
    to be read; or something that cannot be a lock stands in the place of the lock's file. Tells which it has hit."""
    kind = chance.choice(["end", "size", "lock"])
    if kind == "lock":
        lock = os.path.join(home, STORE + ".lock")
        os.remove(lock)
        os.symlink(os.path.join(home, "elsewhere"), lock) if chance.random() < 0.5 else os.mkdir(lock)
        return STORE + ".lock"
    with open(os.path.join(home, STORE), "r+b") as store:
        if kind == "size":
            store.truncate(1100 << 20)  # which takes no room on the disk
        else:
            store.seek(-24, os.SEEK_END)
            store.write(b"damaged!" * 3)
    return STORE




class TwoWindowsTest(unittest.TestCase):
    def test_no_reported_change_is_lost(self):
        for seed in SEEDS:
            with self.subTest(seed=seed), tempfile.TemporaryDirectory() as home:
                self.interleave(random.Random(seed), home)

    def test_windows_that_open_an_older_store_agree_on_its_tractors(self):
        """Both read the store before either writes, and each deletes one tractor: neither delete is lost."""
        with tempfile.TemporaryDirectory() as home:
            shutil.copy(OLDER_STORE, os.path.join(home, STORE))
            with open(os.path.join(home, STORE + ".lock"), "w+b") as lock:
                fcntl.lockf(lock, fcntl.LOCK_EX)  # so that neither can write yet
                windows = [Window(home), Window(home)]
                for window in windows:
                    window.click("Truck")
                    window.click("Edit", frames=10)
            for window, name in zip(windows, ["Alpha", "Beta"]):
                window.click(name, -1, frames=5)  # its row, drawn over the name field
                window.click("Delete", frames=5)
                if IS_MOBILE:
                    window.click("Delete", -1, frames=5)  # in the question
                window.ask("frames 700")  # in which the store tries again
                shown = window.texts()
                self.assertNotIn("Error", shown)
                self.assertNotIn(name, shown)
            for window in windows:
                self.assertEqual(window.close()[1], 0)
            with Window(home) as checker:
                checker.click("Truck")
                checker.click("Edit", frames=10)
                self.assertFalse({"Alpha", "Beta"} & set(checker.texts()))

    @staticmethod
    def expected(slots):
        """The rows of the slots that have been saved into or deleted."""
        return ["%d. %s" % (slot + 1, slots[slot] or "Empty...") if slot in slots else None for slot in range(SLOTS)]

    @staticmethod
    def known(rows, slots):
        return [row if slot in slots else None for slot, row in enumerate(rows)]

    def expect_saved(self, error, slots, slot, shown, name, failing=False):
        """A change of a slot goes through unless the store fails, or the row showed what the store no longer holds."""
        if failing:
            self.assertEqual(error, SAVE_ERROR)
        else:
            self.assertEqual(error, None if shown == slots.get(slot) else REFUSAL)
        if error is None:
            slots[slot] = name

    def interleave(self, chance, home):
        Window.told = []
        windows = [Window(home), Window(home)]
        slots = {}  # the name in each slot that has been reported, or None once it is deleted
        top_speed, tractors, damages = 5, 0, {STORE: 0, STORE + ".lock": 0}
        front = 0

        def turn_to(number):
            """Each window shows the store as it is once the other has been turned to and back."""
            nonlocal front
            if number != front:
                windows[front].ask("blur")
                windows[number].turn_to()
                front = number

        for turn in range(TURNS):
            number = chance.randrange(2)
            window, other = windows[number], windows[1 - number]
            if number != front:
                windows[front].ask("blur")
                # Now and then the window is used without being told that it is in front again.
                if chance.random() < 0.7:
                    window.turn_to()
                    self.assertEqual(self.known(window.rows("Replays"), slots), self.expected(slots))
                    window.close_list()
                front = number
            action = chance.choice(["save", "save", "rename", "delete", "speed", "tractor", "kill", "kill saving",
                                    "damage", "stop", "fail", "old view"])
            name = "T%d" % turn
            if action == "damage":
                turn_to(1 - number)
                turn_to(number)
                damages[damage(home, chance)] += 1
                action = "save"
            failing = action == "fail" and CAN_LIMIT_DESCRIPTORS
            if action == "fail":
                action = chance.choice(["save", "tractor"])
            if failing:
                window.fail_after_rename(True)
            if action in ("save", "kill saving"):
                slot, shown = window.open_save_dialog(chance)
                if action == "kill saving":
                    window.ask("type " + name)
                    window.kill()
                    windows[number] = Window(home)
                else:
                    self.expect_saved(window.name(name, frames=40), slots, slot, shown, name, failing)
                    window.end_drive()
            elif action in ("rename", "delete", "old view"):
                rows = window.rows("Replays")
                filled = [slot for slot, row in enumerate(rows) if not row.endswith("...")]
                if filled:
                    slot = chance.choice(filled)
                    icon = sum(1 for earlier in filled if earlier < slot)
                    shown = shown_name(rows[slot])
                    if action == "delete":
                        window.click("DeleteIcon", index=icon)
                        window.click("Yes", frames=40)  # the web edition writes a delete with the next write
                        # It is refused if the other window has filled the slot meanwhile, and not if it has
                        # emptied it. The mobile edition tells of that at once, over the game; the web edition once
                        # it has written.
                        refused = slots.get(slot) not in (shown, None)
                        if IS_MOBILE:
                            self.assertEqual(window.error(), REFUSAL if refused else None)
                        else:
                            window.refusal_due = refused
                        if not refused:
                            slots[slot] = None
                    else:
                        window.click("EditIcon", index=icon)
                    if action == "old view":
                        # The other window fills the slot while the name dialog is open, and then this one is
                        # turned to: it starts afresh once the dialog is answered, and not before.
                        window.ask("blur")
                        other.turn_to()
                        other_slot, other_shown = other.open_save_dialog(random.Random(slot))
                        self.expect_saved(other.name("%s elsewhere" % name), slots, other_slot, other_shown,
                                          "%s elsewhere" % name)
                        other.end_drive()
                        other.ask("blur")
                        self.assertFalse(window.turn_to())
                        front = number
                    if action != "delete":
                        self.expect_saved(window.name(name), slots, slot, shown, name)
                        if action == "old view":
                            window.ask("frames 2")  # in which it may start afresh, back at what it showed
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
                window.click("New", frames=20)  # in which a change not saved yet is told of
                if failing:  # which the learner is told of once
                    self.assertIn(UNWRITTEN, window.texts())
                    window.close_notices()
                window.click("Back", frames=10)
                tractors += 1
                window.click("Truck")
            elif action == "kill":
                window.kill()
                windows[number] = Window(home)
            elif action == "stop":
                self.stop_while_writing(window, other, slots, chance, name, home)
            if failing:
                window.fail_after_rename(False)

        for number, window in enumerate(windows):
            turn_to(number)
            slot, shown = window.open_save_dialog(chance)
            self.expect_saved(window.name("Last %d" % number), slots, slot, shown, "Last %d" % number)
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
        for damaged, count in damages.items():
            self.assertEqual(len(glob.glob(os.path.join(home, damaged + ".unreadable-*"))), count, damaged)
        set_aside = [where for title, where in Window.told if title == SET_ASIDE]
        self.assertEqual(len(set_aside), damages[STORE], "a store set aside is told of once, and a lock not at all")
        for where in set_aside:
            self.assertIn(os.path.join(home, STORE + ".unreadable-"), where)
        self.assertFalse(os.path.lexists(os.path.join(home, "elsewhere")))

    def stop_while_writing(self, window, other, slots, chance, name, home):
        """Stops the window while it holds the lock, and has the other save meanwhile, which fails without a freeze."""
        slot, shown = window.open_save_dialog(chance)
        window.ask("frames 2", "type " + name)
        window.tool.stdin.write(b"click %f %f\n" % window.find("OK")[0])
        window.tool.stdin.flush()
        deadline = time.monotonic() + 5
        while not is_locked(home) and time.monotonic() < deadline:
            pass
        os.kill(window.tool.pid, signal.SIGSTOP)
        wait_until_stopped(window.tool.pid)  # until then it may still finish the write and let the lock go
        if is_locked(home):
            other_slot, other_shown = other.open_save_dialog(chance)
            started = time.monotonic()
            self.assertEqual(other.name("%s elsewhere" % name), SAVE_ERROR)
            self.assertLess(time.monotonic() - started, 5)
            other.end_drive()
        os.kill(window.tool.pid, signal.SIGCONT)
        window.tool.stdout.readline()
        window.ask("frames 2")
        self.expect_saved(window.error(), slots, slot, shown, name)
        window.end_drive()


unittest.main()

"""Passes replay files between the script tools of the two editions, which the command line names: web, then mobile."""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

WEB, MOBILE = sys.argv.pop(1), sys.argv.pop(1)


class Player:
    """One run of an edition, from the setup view on."""

    def __init__(self, tool):
        self.tool = tool
        self.ask("frames 10")
        self.click("Start")

    def ask(self, *lines):
        for line in lines:
            print(line, file=self.tool.stdin, flush=True)
            answer = json.loads(self.tool.stdout.readline())
            assert "error" not in answer, answer
        return answer

    def find(self, name):
        """The middles of the texts and pictures of that name, each as "X Y"."""
        return [f"{item['x'] + item['w'] / 2} {item['y'] + item['h'] / 2}" for item in self.ask("view")["items"]
                if name in (item.get("text"), item.get("texture"))]

    def click(self, *names):
        for name in names:
            self.ask(f"click {self.find(name)[0]}", "frames 2")

    def run_to_contact(self):
        """Where the rig hits, with y taken from the tractor: the editions place the lot at different heights."""
        for _ in range(100):
            state = self.ask("frames 60", "state")
            if contact := state["contact"]:
                return [round(number, 6) for number in (contact["x"], contact["y"] - state["tractor"]["y"])]
        raise AssertionError("The rig hits nothing")


class ReplayExchangeTest(unittest.TestCase):
    def start(self, program):
        home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        tool = self.enterContext(subprocess.Popen([program, "--home", home], stdin=subprocess.PIPE,
                                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, encoding="utf-8"))
        return Player(tool), home / "Documents/Left turn.qlx"

    def exchange(self, sending, receiving):
        sender, sent = self.start(sending)
        sender.ask("key down 38", "key down 37", "frames 1")
        for finger, (thumb, end) in enumerate([("GasPedalIcon", 0), ("SteeringIcon", 600)], 1):
            for middle in sender.find(thumb):
                sender.ask(f"touch begin {finger} {middle}", f"touch move {finger} {middle.split()[0]} {end}")
        contact = sender.run_to_contact()
        sender.ask("key up 38", "key up 37", "touch end 1 -1 -1", "touch end 2 -1 -1")
        sender.click("Save Replay", "1. Save new recording...")
        sender.ask("type Left turn", f"pick {sent}")
        sender.click("OK", "Replays", "ExportIcon")

        receiver, received = self.start(receiving)
        sent.rename(received)
        receiver.ask(f"pick {received}")
        receiver.click("Replays", "ImportIcon")
        if receiving == MOBILE:
            receiver.click(received.name)
        self.assertEqual(receiver.run_to_contact(), contact)
        receiver.click("StopButton", "Replays", "1. Left turn")

    def test_from_web_to_mobile(self):
        self.exchange(WEB, MOBILE)

    def test_from_mobile_to_web(self):
        self.exchange(MOBILE, WEB)


unittest.main()

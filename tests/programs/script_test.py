"""Drives the script tool named on the command line through its pipes."""

import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest

from script_tool import ScriptTool

PROGRAM = os.path.abspath(sys.argv.pop(1))


class ScriptTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *options):
        self.tool = self.enterContext(ScriptTool(PROGRAM, *options, cwd=self.folder, stderr=None,
                                                 env={**os.environ, "TMPDIR": self.folder}))

    def ask(self, line):
        return self.tool.send(line)

    def finish(self):
        self.assertEqual(self.tool.close(), (b"", 0))

    def test_shows_the_splash_picture(self):
        self.start("--size", "512x300", "--inches", "7.5", "--home", "new/home")
        self.assertEqual(self.ask(b"frames 10"), {})
        [picture] = [item for item in self.ask(b"view")["items"] if item.get("texture") == "Splash"]
        self.assertAlmostEqual(picture["w"], 1024)
        self.assertAlmostEqual(picture["y"] + picture["h"] / 2, 300)

        self.ask(b"resize 320 200")
        self.assertEqual(self.ask(b"screenshot a picture.png"), {})
        self.assertEqual(struct.unpack(">4s12xII", (self.folder / "a picture.png").read_bytes()[:24]),
                         (b"\x89PNG", 320, 200))
        self.assertTrue((self.folder / "new/home/Documents").is_dir())
        self.finish()

    def test_tells_the_state_of_a_drive(self):
        self.start()
        self.assertEqual(list(self.ask(b"state")), ["error"])
        self.ask(b"frames 10")
        [start] = [item for item in self.ask(b"view")["items"] if item.get("text") == "Start"]
        self.ask(b"click %f %f" % (start["x"], start["y"]))
        before = self.ask(b"state")
        self.assertEqual((before["gameState"], before["replay"], before["contact"]), ("setup", "none", None))

        # Forwards, by the key or by the slider, whichever the edition has.
        for line in [b"key down 38", b"touch begin 1 60 420", b"touch move 1 60 0", b"frames 3000"]:
            self.ask(line)
        after = self.ask(b"state")
        self.assertEqual((after["gameState"], after["scale"]), ("driving", before["scale"]))
        self.assertLess(after["contact"]["x"], after["tractor"]["x"])
        self.assertLess(after["tractor"]["x"], after["trailer"]["x"])
        self.assertLess(after["trailer"]["x"], before["trailer"]["x"])
        self.finish()

    def test_answers_every_line_and_leaves_nothing_behind(self):
        self.start()
        for line in [b"frames 10\r", b"  key  down\t38 ", b"key up 38", b"type  two words \xff", b"click 1.5 -2",
                     b"hover 1e300 0", b"touch begin 1 2 3", b"touch move 1 4 5", b"touch end 9 4 5", b"pick a b",
                     b"resize 0 0", b"click 1 1", b"frames 1"]:
            self.assertEqual(self.ask(line), {}, line)
        for line in [b"", b"framesy 1", b"frames", b"frames -1", b"frames 1.5", b"frames 99999999999", b"key press 1",
                     b"click 1", b"click nan 1", b"click 1 2 3", b"touch begin 1 2", b"view all", b"view\0", b"pick",
                     b"screenshot absent/a.png", b"x" * 1_000_000]:
            self.assertEqual(list(self.ask(line)), ["error"], line[:40])
        self.assertIn('"\\\1\x1f\ufffd é\u2028', self.ask(b'"\\\1\x1f\xff \xc3\xa9\xe2\x80\xa8')["error"])
        self.finish()
        self.assertEqual(list(self.folder.iterdir()), [])

    def test_refuses_bad_options(self):
        for options in [["--size", "100"], ["--size"], ["--inches", "five"], ["--home"], ["--colour", "red"]]:
            ended = subprocess.run([PROGRAM, *options], input=b"", capture_output=True, check=False)
            self.assertEqual((ended.returncode, ended.stdout), (2, b""), options)


unittest.main()

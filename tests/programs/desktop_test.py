"""Starts and ends the desktop program named on the command line, on SDL's invisible display."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAM = os.path.abspath(sys.argv.pop(1))


class DesktopTest(unittest.TestCase):
    def start(self, home=None, **variables):
        home = home or self.enterContext(tempfile.TemporaryDirectory())
        kept = {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
        program = self.enterContext(subprocess.Popen(
            [PROGRAM], cwd=home, env={"HOME": home, **kept, **variables}, stderr=subprocess.PIPE, text=True,
            preexec_fn=lambda: [signal.signal(number, signal.SIG_DFL) for number in (signal.SIGINT, signal.SIGHUP)]))
        self.addCleanup(program.kill)
        return program

    def test_a_signal_ends_it_in_order(self):
        for number in signal.SIGTERM, signal.SIGINT, signal.SIGHUP:
            program = self.start(SDL_VIDEODRIVER="offscreen")
            program.stderr.readline()  # its first trace shows that it is under way
            program.send_signal(number)
            log = program.communicate(timeout=60)[1]
            self.assertEqual(program.returncode, 0, log)
            self.assertNotIn("Unhandled", log)

    def test_a_start_removes_what_the_exports_of_a_killed_run_left(self):
        home = self.enterContext(tempfile.TemporaryDirectory())
        edition = "web" if PROGRAM.endswith("study") else "mobile"
        store, chosen, documents = (os.path.join(home, name) for name in (".local/share/quillane/" + edition,
                                                                          "chosen", "Documents"))
        for folder in store, chosen, documents:
            os.makedirs(folder)
        with open(os.path.join(store, "export-folders"), "wb") as notes:
            notes.write(os.fsencode(chosen) + b"\0")
        left = [os.path.join(folder, ".quillane-unfinished-1") for folder in (chosen, documents)]
        for path in left + [os.path.join(chosen, "Run.qlx")]:
            open(path, "w").close()

        program = self.start(home, SDL_VIDEODRIVER="offscreen")
        program.stderr.readline()
        program.send_signal(signal.SIGTERM)
        program.communicate(timeout=60)
        self.assertEqual(os.listdir(chosen), ["Run.qlx"])
        self.assertEqual(os.listdir(documents), [])

    def test_says_why_it_cannot_run(self):
        for variables, reason in [({"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2 is not available"),
                                  ({}, "The display cannot be opened")]:
            program = self.start(**variables)
            self.assertIn(reason, program.communicate(timeout=60)[1])
            self.assertEqual(program.returncode, 1)


unittest.main()

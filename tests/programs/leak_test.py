"""Runs the sanitized program named on the command line, which leaks on purpose, and expects LeakSanitizer to fail it."""

import os
import subprocess
import sys
import unittest

PROGRAM = os.path.abspath(sys.argv.pop(1))


class LeakTest(unittest.TestCase):
    def test_a_leak_of_our_own_fails_the_program(self):
        result = subprocess.run([PROGRAM], capture_output=True, text=True, timeout=60)
        self.assertIn("leak:_dri.so", result.stdout)  # with the system libraries' leaks passed over
        self.assertNotEqual(result.returncode, 0, result.stderr)
        self.assertIn("ERROR: LeakSanitizer: detected memory leaks", result.stderr)
        self.assertIn("Direct leak of 40 byte(s) in 1 object(s)", result.stderr)
        self.assertIn("leakOnPurpose", result.stderr)


unittest.main()

"""The script tool of either edition, driven through its pipes as the tests of tests/programs drive it: one command a
line, one line of JSON an answer."""

import json
import subprocess


class ScriptTool:
    """One run of the program. Its options are those of the command line; by default it says nothing on stderr."""

    def __init__(self, program, *options, cwd=None, env=None, stderr=subprocess.DEVNULL):
        self.program = program
        self.tool = subprocess.Popen([program, *map(str, options)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=stderr, cwd=cwd, env=env)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.tool.poll() is None:
            self.kill()

    def send(self, line):
        """The answer to a line of text or bytes, an error included. It waits with the input still open, so an answer
        that is not flushed never comes."""
        self.tool.stdin.write((line.encode() if isinstance(line, str) else line) + b"\n")
        self.tool.stdin.flush()
        return json.loads(self.tool.stdout.readline().decode("utf-8"))

    def ask(self, *lines):
        """The answer to the last of the lines, none of which may fail."""
        answer = None
        for line in lines:
            answer = self.send(line)
            assert "error" not in answer, (line, answer)
        return answer

    def items(self):
        """Every text and named picture that shows, in drawing order."""
        return self.ask("view")["items"]

    def texts(self):
        return [item["text"] for item in self.items() if "text" in item]

    def find(self, name):
        """The middles of the texts and pictures of that name, in drawing order, each as (x, y)."""
        return [(item["x"] + item["w"] / 2, item["y"] + item["h"] / 2) for item in self.items()
                if name in (item.get("text"), item.get("texture"))]

    def click(self, name, index=0, frames=2):
        """On the text or picture of that name, the index'th in drawing order (-1 is the topmost), and then runs the
        frames that the click needs to take effect."""
        found = self.find(name)
        assert found, f"{name} does not show"
        self.ask("click %f %f" % found[index], f"frames {frames}")

    def close(self):
        """As the learner closes the window: the end of its input. What it still printed, and how it ended."""
        rest = self.tool.communicate()[0]
        return rest, self.tool.returncode

    def kill(self):
        self.tool.kill()
        self.tool.communicate()

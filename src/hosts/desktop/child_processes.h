// Other programs, run beside this one. No shell is involved and nothing waits for them: `poll` finds those that have
// ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace quillane::hosts {

class ChildProcesses {
public:
    enum class Role {
        DIALOG,      // its output is its answer; it is closed by the next dialog, and when this program ends
        INDEPENDENT, // its output is dropped, and it may outlive this program
    };

    struct Result {
        int exitCode = -1;      // stays -1 for a program that did not start or was killed
        bool wasClosed = false; // by the next dialog
        std::string output;
        std::string failure; // how it ended, as a line for the log; empty after the exit code 0
    };

    using OnEnd = std::function<void(const Result&)>;

    ChildProcesses() = default;
    ChildProcesses(const ChildProcesses&) = delete;
    ~ChildProcesses();

    /// The first word of the command is looked for on PATH. If it cannot be started, `onEnd` is called at once.
    void start(std::vector<std::string> command, Role role, OnEnd onEnd);

    /// Reaps the programs that have ended and calls their `onEnd`.
    void poll();

private:
    struct Child {
        pid_t id;
        std::string name;
        int outputFile; // -1 unless it is a dialog
        OnEnd onEnd;
        bool wasClosed = false;
    };

    void closeDialogs();

    std::list<Child> children_;
};

} // namespace quillane::hosts

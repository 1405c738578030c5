/*
 * Starts programs with `posix_spawnp` and keeps each in a list until `poll` finds that it has
 * ended. A dialog writes its answer to a file in memory, which is read once the dialog has been
 * reaped. The descriptor of that file also marks a child as a dialog, which is how `closeDialogs`
 * picks the ones to end.
 */
#include "hosts/desktop/child_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

/// Returns 0 or the number of the error.
int spawn(pid_t& id, std::vector<std::string>& command, int outputFile) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Opened for writing as well, because standard output becomes a copy of it when there is no
    // output file.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&files, outputFile >= 0 ? outputFile : STDIN_FILENO, STDOUT_FILENO);

    // A session of its own keeps Ctrl+C in our terminal from ending the user's browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t everySignal;
    sigfillset(&everySignal);
    // Ignored signals stay ignored in a started program, so without this it would inherit the
    // ignored SIGPIPE of `surviveFailedWrites`.
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&id, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

std::string readAndClose(int file) {
    if (file < 0) return {};
    std::string text(1 << 16, '\0'); // an answer is one path
    // Reads from offset 0, as the child's writes have moved the position that both processes share
    // to the end.
    const ssize_t length = pread(file, text.data(), text.size(), 0);
    close(file);
    text.resize(length > 0 ? length : 0);
    return text;
}

} // namespace

ChildProcesses::~ChildProcesses() {
    closeDialogs();
    // Only frees the files. No `onEnd` is called any more, and independent programs run on.
    for (Child& child : children_) readAndClose(child.outputFile);
}

void ChildProcesses::start(std::vector<std::string> command, Role role, OnEnd onEnd) {
    const bool isDialog = role == Role::DIALOG;
    if (isDialog) closeDialogs();

    // Unlike a pipe, a file in memory needs nobody to read it while the child runs.
    const int outputFile = isDialog ? memfd_create("answer", MFD_CLOEXEC) : -1;
    pid_t id = 0;
    if (const int error = isDialog && outputFile < 0 ? errno : spawn(id, command, outputFile)) {
        readAndClose(outputFile);
        return onEnd({.failure = concat("Cannot start ", command[0], ": ", std::strerror(error))});
    }
    children_.push_back({id, command[0], outputFile, std::move(onEnd)});
}

void ChildProcesses::poll() {
    for (auto next = children_.begin(); next != children_.end();) {
        int status = 0;
        const pid_t reaped = waitpid(next->id, &status, WNOHANG);
        if (reaped == 0) {
            ++next;
            continue;
        }
        // Taken out of the list before `onEnd` runs, as that may start another program. This would
        // add to the list, and a new dialog would signal the old ones, whose reaped id may by then
        // belong to another process. A list keeps `next` valid when a child is added.
        const Child child = std::move(*next);
        next = children_.erase(next);

        Result result{.wasClosed = child.wasClosed, .output = readAndClose(child.outputFile)};
        // A program ended by a signal has no exit status, so its code stays -1.
        if (reaped > 0 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (result.exitCode < 0) result.failure = concat(child.name, " was killed");
        if (result.exitCode > 0) result.failure = concat(child.name, " ended with status ", result.exitCode);
        child.onEnd(result);
    }
}

void ChildProcesses::closeDialogs() {
    for (Child& child : children_) {
        // The session made in `spawn` gives the child a process group with its own id, so the
        // negative id also reaches helpers that it has started there. Each dialog is signalled
        // once and stays listed until `poll` reaps it.
        if (child.outputFile >= 0 && !std::exchange(child.wasClosed, true)) kill(-child.id, SIGTERM);
    }
}

} // namespace quillane::hosts

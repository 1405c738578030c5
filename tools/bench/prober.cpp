/*
 * Starts a bench program as a child process, waits for it and turns the lines that it printed into
 * numbers by name. Runs of one Prober share its folder, so a probe finds there what the ones
 * before it stored, while the files of output and log begin anew with each run.
 */
#include "prober.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "hosts/common/system.h"
#include "platform/runtime/errors.h"

namespace quillane::bench {

namespace {

std::string lastLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);) last = line;
    return last;
}

} // namespace

Prober::Prober(const std::string& edition) : program_(concat(hosts::executableFolder(), "/bench-", edition)) {}

Readings Prober::run(std::string probe) const {
    std::string program = program_, home = home_.path();
    const std::string output = home_ / "readings", log = home_ / "log";
    ::setenv("XDG_DATA_HOME", home.c_str(), /*replace=*/true);
    ::setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/false);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opening with O_CREAT and no O_TRUNC would keep the tail of a longer file from an earlier
    // run, so the old file is unlinked first.
    for (const auto& [stream, path] : {std::pair{STDOUT_FILENO, &output}, {STDERR_FILENO, &log}}) {
        ::unlink(path->c_str());
        posix_spawn_file_actions_addopen(&actions, stream, path->c_str(), O_WRONLY | O_CREAT, 0600);
    }
    char* const arguments[] = {program.data(), probe.data(), home.data(), nullptr};
    Readings readings{{"begun", now()}};
    pid_t child = 0;
    int status = 0;
    const bool hasRun = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0 &&
                        ::waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&actions);
    // A status other than 0 covers death by a signal as well as a failing exit code.
    if (!hasRun || status != 0) throw Error(concat(program, " ", probe, " has failed. ", lastLineOf(log)));

    std::ifstream lines(output);
    for (std::string name; lines >> name;) lines >> readings[name];
    return readings;
}

} // namespace quillane::bench

#include "twin.h"

#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/number.h"
#include "platform/runtime/strings.h"

namespace quillane::bench {

namespace {

// Each ask is one byte. Each answer is a line: a number, or "!" and what the copy has thrown.

bool sendLine(int socket, const std::string& text) {
    const std::string line = concat(text, '\n');
    return ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) == std::ssize(line);
}

/// The copy's part, which it leaves only by `_exit`.
[[noreturn]] void answer(int socket, const std::function<void()>& lead, const std::function<double()>& measure) {
    try {
        lead();
        for (char ask = 0; ::read(socket, &ask, 1) == 1;) {
            if (!sendLine(socket, formatNumber(measure()))) ::_exit(EXIT_FAILURE);
        }
        ::_exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        sendLine(socket, concat('!', error.what()));
        ::_exit(EXIT_FAILURE);
    }
}

} // namespace

Twin::Twin(const std::function<void()>& lead, const std::function<double()>& measure) {
    // Processors differ in pace, by what shares their core or by where the machine runs them, so both stay on this one.
    cpu_set_t processor;
    CPU_ZERO(&processor);
    CPU_SET(::sched_getcpu(), &processor);
    if (::sched_setaffinity(0, sizeof processor, &processor) != 0) throw Error("Cannot keep to one processor");

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw Error("Cannot make a socket pair");
    process_ = ::fork();
    if (process_ == 0) {
        ::close(ends[0]);
        answer(ends[1], lead, measure);
    }
    ::close(ends[1]);
    socket_ = ends[0];
    if (process_ < 0) {
        ::close(socket_);
        throw Error("Cannot copy the process");
    }
}

Twin::~Twin() {
    ::close(socket_);
    if (process_ > 0) ::waitpid(process_, nullptr, 0);
}

double Twin::ask() {
    std::string line;
    if (::send(socket_, "?", 1, MSG_NOSIGNAL) == 1) {
        for (char next = 0; ::read(socket_, &next, 1) == 1 && next != '\n';) line += next;
    }
    if (line.empty()) throw Error("The copy of the process has ended");
    if (line.front() == '!') throw Error(line.substr(1));
    return parseNumber(line);
}

} // namespace quillane::bench

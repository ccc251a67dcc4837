/*
 * Runs a check in a forked child, so that lost privileges or changed process settings end with the
 * child and never touch the test process. Run does the work for the public functions: the child
 * sends its outcome as text through a pipe, and the parent collects it, reaps the child and turns
 * an abnormal end into text as well. The empty text means success throughout. A gtest assertion
 * that fails in the child would not reach the parent, so checks have to return their findings.
 */
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string DropPrivileges() {
    if (geteuid() != 0) {
        return {};
    }
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Setting real, effective and saved ids together leaves no way back to root.
    if (setgroups(0, nullptr) != 0 || setresgid(NobodyId, NobodyId, NobodyId) != 0 ||
        setresuid(NobodyId, NobodyId, NobodyId) != 0) {
        return std::string("cannot drop privileges: ") + std::strerror(errno);
    }
    if (geteuid() == 0 || getegid() == 0) {
        return "still root after dropping privileges";
    }
    return {};
}

// Loops because write may accept just part of the text. An error ends it silently; the exit status
// still tells the parent about a failure.
void WriteAll(int Fd, const std::string& Text) {
    std::size_t Done = 0;
    while (Done < Text.size()) {
        const ssize_t Written = write(Fd, Text.data() + Done, Text.size() - Done);
        if (Written <= 0) {
            return;
        }
        Done += static_cast<std::size_t>(Written);
    }
}

} // namespace

namespace {

std::string Run(const std::function<std::string()>& Check, bool Drop) {
    int Pipe[2];
    if (pipe(Pipe) != 0) {
        return std::string("pipe: ") + std::strerror(errno);
    }
    const pid_t Child = fork();
    if (Child < 0) {
        close(Pipe[0]);
        close(Pipe[1]);
        return std::string("fork: ") + std::strerror(errno);
    }
    if (Child == 0) {
        close(Pipe[0]);
        std::string Outcome = Drop ? DropPrivileges() : std::string();
        if (Outcome.empty()) {
            Outcome = Check();
        }
        WriteAll(Pipe[1], Outcome);
        close(Pipe[1]);
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(Outcome.empty() ? 0 : 1);
    }
    // As long as the parent holds a write end, read never reports the end of the data and the loop
    // below would hang.
    close(Pipe[1]);
    std::string Outcome;
    char Buffer[512];
    for (;;) {
        const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) {
            continue;
        }
        if (Got <= 0) {
            break;
        }
        Outcome.append(Buffer, static_cast<std::size_t>(Got));
    }
    close(Pipe[0]);
    int Status = 0;
    // Waiting comes after reading: a child with more text than the pipe holds blocks until someone
    // reads it.
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(Status)) {
        return "the check in the child died" + (Outcome.empty() ? "" : ": " + Outcome);
    }
    // Catches a nonzero exit that brought no text, for instance when the write to the pipe failed.
    if (WEXITSTATUS(Status) != 0 && Outcome.empty()) {
        return "the check in the child failed";
    }
    return Outcome;
}

} // namespace

std::string RunInChild(const std::function<std::string()>& Check) {
    return Run(Check, false);
}

std::string RunUnprivileged(const std::function<std::string()>& Check) {
    return Run(Check, true);
}

namespace {

std::string DeniedOpen(const std::string& Path, int Flags) {
    const int Fd = open(Path.c_str(), Flags | O_CLOEXEC, 0666);
    if (Fd >= 0) {
        close(Fd);
        return "the fault is not in place: " + Path + " could be opened";
    }
    // Another error, such as ENOENT for a missing folder, would make the check pass or fail for
    // the wrong reason.
    if (errno != EACCES) {
        return "the fault is not in place: opening " + Path + " gave " + std::strerror(errno);
    }
    return {};
}

} // namespace

std::string RunWhereDenied(const std::string& Path, int Flags,
                           const std::function<std::string()>& Check) {
    // The probe runs inside the child, after the drop, so it meets the same rights as Check.
    return RunUnprivileged([&]() -> std::string {
        if (std::string Fault = DeniedOpen(Path, Flags); !Fault.empty()) {
            return Fault;
        }
        return Check();
    });
}

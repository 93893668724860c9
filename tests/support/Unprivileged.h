#pragma once
// Runs a check in a child process, as the unprivileged user nobody (uid and gid 65534) or as
// another user. The superuser passes every permission check, so a test whose point is a refused
// open or write would prove nothing when the suite runs as root; this way it means the same for
// every user.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace velkaris::testing {

inline constexpr uid_t kNobody = 65534;

// Who a child becomes: its user, its group and its supplementary groups.
struct Identity {
    uid_t uid = kNobody;
    gid_t gid = kNobody;
    std::vector<gid_t> groups{};
};

// Runs the check in a child process and gives back the text it answered, for the test to compare
// with what it expects. The child is a copy, so the check may change what it likes (its user, its
// limits, its umask) without touching the test. A child that throws or dies answers a text that
// says so.
inline std::string RunInChild(const std::function<std::string()>& check) {
    int channel[2];
    if (pipe(channel) != 0) return "[cannot make a pipe to the child]";
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return "[cannot start the child]";
    }
    if (child == 0) {
        close(channel[0]);
        std::string answer;
        try {
            answer = check();
        } catch (const std::exception& error) {
            answer = std::string("[the check threw: ") + error.what() + "]";
        } catch (...) {
            answer = "[the check threw]";
        }
        const char* at = answer.data();
        std::size_t left = answer.size();
        while (left > 0) {
            const ssize_t written = write(channel[1], at, left);
            if (written <= 0) break;
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        // No exit handlers: they belong to the parent's test run.
        _exit(0);
    }
    close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        answer += WIFSIGNALED(status) ? "[the child was ended by signal " + std::to_string(WTERMSIG(status)) + "]"
                                      : "[the child failed]";
    return answer;
}

// Runs the check in a child as that user. Run by an ordinary user, the child keeps that user, who
// is unprivileged already.
inline std::string RunAs(const Identity& who, const std::function<std::string()>& check) {
    return RunInChild([&] {
        if (geteuid() == 0 && (setgroups(who.groups.size(), who.groups.data()) != 0 ||
                               setresgid(who.gid, who.gid, who.gid) != 0 ||
                               setresuid(who.uid, who.uid, who.uid) != 0))
            return "[cannot become uid " + std::to_string(who.uid) + "]";
        return check();
    });
}

// Runs the check as the unprivileged user nobody (uid and gid 65534, no other groups).
inline std::string RunUnprivileged(const std::function<std::string()>& check) { return RunAs(Identity{}, check); }

}  // namespace velkaris::testing

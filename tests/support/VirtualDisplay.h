#pragma once
// An X display of its own for a test: Xvfb started on the first free display number, which it
// names once it accepts connections, so that tests running side by side never share or clash
// over one. Stopped when the object goes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace velkaris::testing {

class VirtualDisplay {
public:
    // A screen of width x height at 24 bits. Name() is empty when Xvfb could not be started or
    // did not come up within startSeconds.
    VirtualDisplay(int width, int height, int startSeconds = 20) {
        int channel[2];
        if (pipe(channel) != 0) return;
        // Built before the fork: the child only calls what is safe there.
        const std::string fd = std::to_string(channel[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<const char*> args = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                                         screen.c_str(), nullptr};
        server_ = fork();
        if (server_ == 0) {
            close(channel[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            // A server of its own: a signal to the test's group does not reach it twice.
            setpgid(0, 0);
            execvp(args[0], const_cast<char* const*>(args.data()));
            _exit(127);
        }
        close(channel[1]);
        if (server_ < 0) {
            close(channel[0]);
            return;
        }
        // Xvfb writes the number followed by a newline once it is ready.
        std::string number;
        pollfd ready{channel[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&ready, 1, startSeconds * 1000) == 1) {
            char chunk[16];
            const ssize_t got = read(channel[0], chunk, sizeof chunk);
            if (got <= 0) break;
            number.append(chunk, static_cast<std::size_t>(got));
        }
        close(channel[0]);
        if (number.empty() || number.find('\n') == std::string::npos) return;
        name_ = ":" + number.substr(0, number.find('\n'));
    }

    ~VirtualDisplay() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        int status = 0;
        waitpid(server_, &status, 0);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display's name for DISPLAY, such as ":3"; empty when there is no display.
    const std::string& Name() const noexcept { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace velkaris::testing

#pragma once
// Lowers the largest file this process may write for as long as the guard lives. Writes past the
// limit then fail with "File too large" for every user, the superuser included, which makes it
// the one dependable way for a test to see a write fail halfway.

#include <sys/resource.h>

#include <csignal>

namespace velkaris::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Without this the kernel would end the process instead of failing the write.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace velkaris::testing

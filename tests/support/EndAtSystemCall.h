#pragma once
// Ends the calling process with SIGSYS at its first call of any of the given system calls. A child
// stopped this way at an exact step of a save shows what a kill or a power cut at that step would
// leave behind, whatever the order of the calls around it.

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace velkaris::testing {

#if defined(__x86_64__)
inline constexpr std::uint32_t kNativeAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kNativeAuditArch = AUDIT_ARCH_AARCH64;
#else
inline constexpr std::uint32_t kNativeAuditArch = 0;
#endif

// False where the filter cannot be put in place (an architecture this does not know, or a
// system that refuses filters); the process then goes on as before.
inline bool EndAtFirstCallOf(std::initializer_list<long> calls)
{
    if (kNativeAuditArch == 0) {
        return false;
    }
    const auto jumpTo = [](std::size_t from, std::size_t to) { return static_cast<std::uint8_t>(to - from - 1); };
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kNativeAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const std::size_t allow = program.size() + calls.size();
    for (const long call : calls) {
        const std::size_t at = program.size();
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), jumpTo(at, allow + 1), 0));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace velkaris::testing

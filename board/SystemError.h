#pragma once
// The error the last failed system call left, as the board's file code reports it.

#include <cerrno>
#include <system_error>

namespace velkaris::board {

inline std::error_code LastSystemError() noexcept
{
    return {errno, std::generic_category()};
}

}  // namespace velkaris::board

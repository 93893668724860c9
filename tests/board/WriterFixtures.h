#pragma once
// What the writer's tests save and how they ask about it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "board/FileAccess.h"

namespace velkaris::testing {

inline const std::vector<std::uint8_t> kSavedBytes{1, 2, 3, 4};

// What a save answers: "saved", or the reason it failed.
inline std::string Save(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes = kSavedBytes)
{
    std::error_code why;
    return board::WriteFileAtomically(target, bytes, why) ? std::string("saved") : why.message();
}

inline struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

}  // namespace velkaris::testing

#pragma once
// What the writer's tests save and how they ask about it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A mode's permission and set-id bits as ls shows them in numbers ("640", "4755").
inline std::string Octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The file's whole content.
inline std::string ContentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

}  // namespace velkaris::testing

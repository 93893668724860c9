#pragma once
// External material some tests compare against: the BMP Suite and recorded wave files. Where it
// is missing those tests skip with a note, unless VELKARIS_REQUIRE_TESTDATA=1 says this run must
// have it; CI says so, so that a broken data path fails the run instead of leaving it green with
// the comparisons never made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace velkaris::assets::testing {

inline bool TestDataRequired() {
    const char* value = std::getenv("VELKARIS_REQUIRE_TESTDATA");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace velkaris::assets::testing

// Ends the calling test or set-up when path does not exist: a skip, or a failure where the data
// is required. message is streamed into the note.
#define VELKARIS_SKIP_WITHOUT_TESTDATA(path, message)                                   \
    do {                                                                                \
        if (!std::filesystem::exists(path)) {                                           \
            if (::velkaris::assets::testing::TestDataRequired()) FAIL() << message;     \
            GTEST_SKIP() << message;                                                    \
        }                                                                               \
    } while (false)

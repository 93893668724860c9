#include "assets/AnsiText.h"

#include <gtest/gtest.h>

#include <string>

namespace velkaris::assets {
namespace {

// Every assigned byte of the code page comes back from its UTF-8 form unchanged; the five bytes
// the code page leaves unassigned show as '?'.
TEST(AnsiTextTest, SingleByteTextGoesToUtf8AndBack) {
    EXPECT_EQ(Utf8FromAnsi("Level12 \x80 caf\xE9"), "Level12 \xE2\x82\xAC caf\xC3\xA9");
    for (int byte = 1; byte < 256; ++byte) {
        const std::string ansi(1, static_cast<char>(byte));
        const bool unassigned = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(AnsiFromUtf8(Utf8FromAnsi(ansi)), unassigned ? "?" : ansi) << byte;
    }
}

}  // namespace
}  // namespace velkaris::assets

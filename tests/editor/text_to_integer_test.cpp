/*
 * Checks TextToInteger against one table. It accepts decimal with an optional sign and leading
 * spaces, and hexadecimal after $, x or 0x. It gives no value for empty text, trailing or inner
 * spaces, tabs, bare prefixes, bad digits or anything outside 32 bits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "editor/model/TextToInteger.h"

namespace velkaris::editor {
namespace {

TEST(TextToInteger, ReadsDecimalAndHexadecimalAndRefusesEverythingElse)
{
    struct Case {
        std::string_view Text;
        std::optional<std::int32_t> Value;
    };
    // Writing -2147483647 - 1 keeps the smallest int32 an int expression, since 2147483648 alone
    // does not fit an int.
    const Case cases[] = {
        {"5", 5},          {"15", 15},          {"-5", -5},        {"+7", 7},
        {"07", 7},         {" 9", 9},           {"  -0", 0},       {"$F", 15},
        {"$f", 15},        {"x0A", 10},         {"0x0F", 15},      {"-$F", -15},
        {"2147483647", 2147483647},             {"-2147483648", -2147483647 - 1},
        {"", {}},          {" ", {}},           {"ab", {}},        {"5 ", {}},
        {"-", {}},         {"$", {}},           {"0x", {}},        {"$G", {}},
        {"1 2", {}},       {"\t5", {}},         {"5x", {}},        {"2147483648", {}},
        {"-2147483649", {}}, {"$FFFFFFFFFF", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToInteger(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

}  // namespace
}  // namespace velkaris::editor

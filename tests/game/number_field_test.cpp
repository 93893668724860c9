// The HUD's digit fields.

#include <gtest/gtest.h>

#include <climits>

#include "game/NumberField.h"

namespace velkaris::game {
namespace {

// Values shorter than three digits get leading zeros. Longer values keep their leading three
// digits, so INT_MAX, 2147483647, gives 2,1,4. A negative value is put whole into the last place.
TEST(NumberFieldTest, ThreeDigitFieldsPadAndCut) {
    const struct {
        std::int32_t value;
        std::array<int, 3> digits;
    } cases[] = {{0, {0, 0, 0}},     {7, {0, 0, 7}},       {42, {0, 4, 2}},      {100, {1, 0, 0}},
                 {1234, {1, 2, 3}},  {INT_MAX, {2, 1, 4}}, {-5, {0, 0, -5}},     {INT_MIN, {0, 0, INT_MIN}}};
    for (const auto& c : cases) EXPECT_EQ(FieldDigits<3>(c.value), c.digits) << c.value;
}

TEST(NumberFieldTest, TwoDigitFieldsPadAndCut) {
    const struct {
        std::int32_t value;
        std::array<int, 2> digits;
    } cases[] = {{0, {0, 0}}, {9, {0, 9}}, {59, {5, 9}}, {123, {1, 2}}, {-1, {0, -1}}};
    for (const auto& c : cases) EXPECT_EQ(FieldDigits<2>(c.value), c.digits) << c.value;
}

}  // namespace
}  // namespace velkaris::game

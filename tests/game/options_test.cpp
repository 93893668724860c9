/*
 * Checks the options screen's logic: SetSpeeds turning a toption's speed fields into a scroll step
 * and a frame count per cell, and what each entry of the OptionButtons table writes into a toption
 * through Apply. It also checks the hover rectangles and highlight table of the menus. ButtonAt
 * hit-tests the whole button table and fails the test when two rectangles share a point, so every
 * lookup by screen point also guards against overlapping buttons. Options are strings, so toggles
 * and radio marks are written as "0" and "1".
 */
#include "game/Options.h"

#include <gtest/gtest.h>

#include "game/Buttons.h"

namespace velkaris::game {
namespace {

// Each case starts from a step of 3 and 7 frames per cell. Where a group has two fields set, the
// later one wins: slow and fast scrolling give 6, and slow and normal ball speed give 10. Slow,
// normal and fast ball speed give 15, 10 and 5 frames per cell, and a group with nothing set
// leaves its value as it was.
TEST(OptionsTest, LastChosenFieldOfEachGroupSetsItsSpeed) {
    struct Case {
        toption options;
        int scrollStep;
        int framesPerCell;
    };
    toption none;
    toption slowFast;
    slowFast.srs_slow = slowFast.srs_fast = "1";
    slowFast.bts_slow = slowFast.bts_normal = "1";
    toption fast;
    fast.srs_fast = fast.bts_fast = "1";
    toption yes;
    yes.srs_slow = "yes";
    yes.bts_slow = "1";
    const Case cases[] = {{none, 3, 7}, {slowFast, 6, 10}, {fast, 6, 5}, {yes, 3, 15}};
    for (const auto& c : cases) {
        int scrollStep = 3;
        int framesPerCell = 7;
        SetSpeeds(c.options, scrollStep, framesPerCell);
        EXPECT_EQ(scrollStep, c.scrollStep);
        EXPECT_EQ(framesPerCell, c.framesPerCell);
    }
}

const OptionButton* ButtonAt(int x, int y) {
    const OptionButton* hit = nullptr;
    for (const auto& button : OptionButtons()) {
        if (button.rect.Contains(x, y)) {
            EXPECT_EQ(hit, nullptr) << "two buttons at " << x << ", " << y;
            hit = &button;
        }
    }
    return hit;
}

// A value other than "0", such as "yes", flips to "0", and "0" flips to "1". The autosave toggle
// on a default-built toption also becomes "0".
TEST(OptionsTest, TogglesTurnAnythingButZeroIntoZero) {
    toption options;
    options.soundeffect = "yes";
    const OptionButton* sound = ButtonAt(235, 193);
    ASSERT_NE(sound, nullptr);
    sound->Apply(options);
    EXPECT_EQ(options.soundeffect, "0");
    sound->Apply(options);
    EXPECT_EQ(options.soundeffect, "1");
    toption empty;
    ButtonAt(568, 134)->Apply(empty);
    EXPECT_EQ(empty.autosave, "0");
}

TEST(OptionsTest, RadioButtonsLeaveOneMarkInTheirGroup) {
    struct Case {
        int x;
        int y;
        toption expected;
    };
    // Builds the expected options. Both groups start with two marks, then the clicked field is set
    // and the other two fields of its group are cleared, while the other group stays as it was.
    const auto with = [](std::string toption::*a, std::string toption::*b, std::string toption::*c) {
        toption o;
        o.srs_slow = o.srs_fast = "1";
        o.bts_slow = o.bts_fast = "1";
        o.*a = "0";
        o.*b = "0";
        o.*c = "1";
        return o;
    };
    const Case cases[] = {
        {250, 300, with(&toption::srs_normal, &toption::srs_fast, &toption::srs_slow)},
        {454, 334, with(&toption::srs_slow, &toption::srs_fast, &toption::srs_normal)},
        {466, 298, with(&toption::srs_slow, &toption::srs_normal, &toption::srs_fast)},
        {249, 410, with(&toption::bts_normal, &toption::bts_fast, &toption::bts_slow)},
        {455, 441, with(&toption::bts_slow, &toption::bts_fast, &toption::bts_normal)},
        {549, 405, with(&toption::bts_slow, &toption::bts_normal, &toption::bts_fast)},
    };
    for (const auto& c : cases) {
        toption options;
        // Two marks per group let the check see that both of the other fields get cleared.
        options.srs_slow = options.srs_fast = "1";
        options.bts_slow = options.bts_fast = "1";
        const OptionButton* button = ButtonAt(c.x, c.y);
        ASSERT_NE(button, nullptr) << c.x << ", " << c.y;
        button->Apply(options);
        EXPECT_EQ(options, c.expected) << c.x << ", " << c.y;
    }
}

// Each point in the upper row misses while the same x in the lower row hits, so the rectangles of
// the two rows do not line up column by column.
TEST(OptionsTest, TheTwoRadioRowsDifferByOnePixel) {
    EXPECT_EQ(ButtonAt(249, 300), nullptr);
    EXPECT_EQ(ButtonAt(455, 300), nullptr);
    EXPECT_NE(ButtonAt(249, 410), nullptr);
    EXPECT_NE(ButtonAt(455, 410), nullptr);
    EXPECT_EQ(ButtonAt(569, 100), nullptr);
    EXPECT_EQ(ButtonAt(300, 138), nullptr);
}

// Rectangles include their right and bottom edges: (472, 307) still hovers the level list, and one
// pixel further either way does not. HighlightOf gives nothing for 0 and 19, and a highlight
// picture for 15 and 18.
TEST(ButtonsTest, HoverValuesFollowTheirRectanglesInclusively) {
    EXPECT_EQ(HoverAt(kMainMenuHovers, 472, 307), HoverLevelList);
    EXPECT_EQ(HoverAt(kMainMenuHovers, 473, 307), 0);
    EXPECT_EQ(HoverAt(kMainMenuHovers, 472, 308), 0);
    EXPECT_EQ(HoverAt(kMainMenuHovers, 292, 498), HoverExit);
    EXPECT_EQ(HoverAt(kInfoHovers, 319, 582), HoverInfoBack);
    EXPECT_EQ(HoverAt(kAboutHovers, 307, 531), 0);
    EXPECT_FALSE(HighlightOf(0));
    EXPECT_FALSE(HighlightOf(19));
    EXPECT_EQ(HighlightOf(18)->picture, "undo_hot");
    EXPECT_EQ(HighlightOf(15)->y, 225);
}

}  // namespace
}  // namespace velkaris::game

/*
 * Keeps each sample level as a theme and a text map, and builds the named levels from them in
 * order. The level number, and so the file name, is the design's position in the list, so
 * reordering the designs renames the files.
 */
#include "tools/sampledata/Levels.h"

#include <cstdio>

#include "tools/sampledata/LevelMaps.h"

namespace velkaris::sampledata {

namespace {

// A level before parsing: the tiles its map characters use, and its map lines in ParseMap's
// format.
struct Design {
    LevelTheme theme;
    std::vector<std::string> map;
};

// Surface tiles: 0 flagstone, 1 slate, 2 meadow, 3 sand, 4 planks, 5 marble.
// Land: 0 stone, 1 grass, 2 brick, 3 crate, 4 ice, 5 hedge.
std::vector<Design> Designs() {
    // Each theme lists floor, checker, second and wall, in LevelTheme's field order. For example,
    // {2, -1, 1, 5} is a meadow floor, no checker, slate for ',' and hedge walls.
    return {
        // One push: the ball rolls up to its target and drops in.
        {{0, -1, 1, 0},
         {"#####",
          "#...#",
          "#a.A#",
          "#...#",
          "#####"}},
        // Two pushes: the wall stops the ball in line with its target.
        {{2, -1, 1, 5},
         {"######",
          "#a...#",
          "#....#",
          "#...A#",
          "#....#",
          "######"}},
        {{3, -1, 1, 1},
         {"######",
          "#..A.#",
          "#....#",
          "#a...#",
          "#...##",
          "######"}},
        // A second ball: one ball becomes the other's stopper.
        {{0, 1, 1, 2},
         {"#######",
          "#.....#",
          "#.a...#",
          "#.....#",
          "#..b..#",
          "#...AB#",
          "#######"}},
        {{4, -1, 1, 3},
         {"#######",
          "#b...A#",
          "#.....#",
          "#.....#",
          "#.....#",
          "#a...B#",
          "#######"}},
        {{5, 0, 1, 0},
         {"#######",
          "#..X.B#",
          "#b..X.#",
          "#.....#",
          "#....A#",
          "#a..X.#",
          "#######"}},
        {{2, -1, 3, 1},
         {" ###### ",
          "#......#",
          "#a..%.b#",
          "#......#",
          "#...%..#",
          "#.!.A.B#",
          "##..%..#",
          " ###### "}},
        {{0, 5, 1, 2},
         {" #######",
          "#...=..#",
          "#c..B=.#",
          "#.....b#",
          "#*=.C..#",
          "#......#",
          "#A..a..#",
          "####### "}},
        {{4, -1, 1, 3},
         {"#######",
          "#.....#",
          "#...X.#",
          "#a....#",
          "#.bAB##",
          "#.+...#",
          "#######"}},
        {{5, -1, 1, 4},
         {" ####### ",
          "#..a~..b#",
          "##..~~..#",
          "#..B.~..#",
          "#c......#",
          "#....*..#",
          "#...A...#",
          "#..C~...#",
          " ####### "}},
        {{3, -1, 1, 1},
         {" #######",
          "#..**..#",
          "#.*....#",
          "#.A..%.#",
          "#.B..b.#",
          "##.....#",
          "#....a.#",
          "####### "}},
        {{0, 1, 1, 0},
         {" ######## ",
          "##....S..#",
          "#........#",
          "#....*.c.#",
          "#...!..S.#",
          "#....B.A.#",
          "#aS......#",
          "#.C.*....#",
          "#bS..S...#",
          " ######## "}},
        {{2, 3, 1, 5},
         {" ######### ",
          "#a......b.#",
          "#....+&.&.#",
          "#.&..&....#",
          "#*&C.A....#",
          "#.c.......#",
          "#.........#",
          "#.....&B.##",
          "#.....*...#",
          "#....!.&..#",
          " ######### "}},
    };
}

}  // namespace

std::vector<SampleLevel> SampleLevels() {
    std::vector<SampleLevel> levels;
    int number = 1;
    for (const Design& design : Designs()) {
        char name[16];
        // Two digits with a leading zero, so the thirteen designs give 01.tvm to 13.tvm and sort
        // in order by name.
        std::snprintf(name, sizeof name, "%02d.tvm", number++);
        // ParseMap throws on an unknown character, so a bad map stops the whole list from being
        // built.
        levels.push_back({name, ParseMap(design.map, design.theme)});
    }
    return levels;
}

}  // namespace velkaris::sampledata

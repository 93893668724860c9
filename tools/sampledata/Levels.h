#pragma once
// The sample levels, from a one-move introduction to puzzles of several balls.

#include <string>
#include <vector>

#include "tools/sampledata/LevelBoard.h"

namespace velkaris::sampledata {

struct SampleLevel {
    std::string fileName;  // "01.tvm", ...
    LevelBoard board;
};

std::vector<SampleLevel> SampleLevels();

}  // namespace velkaris::sampledata

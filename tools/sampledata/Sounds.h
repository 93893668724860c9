#pragma once
// The game's sounds, synthesised: the looping music and the four effects.

#include <string>
#include <vector>

#include "tools/sampledata/RiffWriter.h"

namespace velkaris::sampledata {

struct SoundArt {
    std::string name;
    bool looped = false;
    int maxPlayingCount = 0;
    Pcm pcm;
};

std::vector<SoundArt> GameSounds();

}  // namespace velkaris::sampledata

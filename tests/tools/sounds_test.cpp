#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/sampledata/Sounds.h"

using namespace velkaris::sampledata;

namespace {

// The mixer adds every playing sound at full volume into one saturating 16-bit sum, and the music
// and the four effects may all sound at once, lined up in any way. Their peaks added up are the
// most that sum can reach, so that is what stays at or under -1 dBFS: room for the device's rate
// conversion, which may overshoot a little.
constexpr int kHighestPeakSum = 29'204;
constexpr double kFullScale = 32'767;
// Quiet is no cure for clipping: each sound keeps a level that is clearly heard.
constexpr int kLowestMusicPeak = 8'000;
constexpr int kLowestEffectPeak = 2'000;

double Decibels(double level) { return 20 * std::log10(level / kFullScale); }

std::map<std::string, std::vector<std::int16_t>> SoundsByName() {
    std::map<std::string, std::vector<std::int16_t>> sounds;
    for (SoundArt& sound : GameSounds()) {
        sounds[sound.name] = std::move(sound.pcm.samples);
    }
    return sounds;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

const char* const kEffects[] = {"downbtn", "movebtn", "goobject", "win"};

TEST(SampleSounds, TheMusicAndAllFourEffectsTogetherStayUnderFullScale) {
    const auto sounds = SoundsByName();
    int sum = Peak(sounds.at("main"));
    for (const char* name : kEffects) {
        sum += Peak(sounds.at(name));
    }
    EXPECT_LE(sum, kHighestPeakSum) << "the peaks add up to " << Decibels(sum) << " dB";
}

TEST(SampleSounds, MusicAndEffectsStayClearlyAudible) {
    const auto sounds = SoundsByName();
    const std::vector<std::int16_t>& music = sounds.at("main");
    EXPECT_GE(Peak(music), kLowestMusicPeak);
    EXPECT_GE(Decibels(Rms(music)), -24.0) << "the music's RMS level";
    for (const char* name : kEffects) {
        EXPECT_GE(Peak(sounds.at(name)), kLowestEffectPeak) << name;
        // Every effect stands out over the music.
        EXPECT_GT(Peak(sounds.at(name)), Rms(music)) << name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/sampledata/Sounds.h"

using namespace velkaris::sampledata;

namespace {

// About 1 dB under full scale: room for the device's rate conversion, which may overshoot a little.
constexpr int kHighestMixedSample = 29'200;
constexpr double kFullScale = 32'767;

double Decibels(double level) { return 20 * std::log10(level / kFullScale); }

std::map<std::string, std::vector<std::int16_t>> SoundsByName() {
    std::map<std::string, std::vector<std::int16_t>> sounds;
    for (SoundArt& sound : GameSounds()) {
        sounds[sound.name] = std::move(sound.pcm.samples);
    }
    return sounds;
}

// Adds source into the mix from its first sample on, as the mixer adds one channel at full volume
// into its 16-bit stream: each sum held within the sample range.
void MixInto(std::vector<std::int16_t>& mix, const std::vector<std::int16_t>& source) {
    if (mix.size() < source.size()) {
        mix.resize(source.size(), 0);
    }
    for (std::size_t n = 0; n < source.size(); ++n) {
        mix[n] = static_cast<std::int16_t>(std::clamp(mix[n] + source[n], -32'768, 32'767));
    }
}

std::size_t IndexOfHighest(const std::vector<std::int16_t>& samples) {
    return static_cast<std::size_t>(std::max_element(samples.begin(), samples.end()) - samples.begin());
}

std::size_t IndexOfLowest(const std::vector<std::int16_t>& samples) {
    return static_cast<std::size_t>(std::min_element(samples.begin(), samples.end()) - samples.begin());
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

// The looping music from start on, as long as effects, wrapping round its end.
std::vector<std::int16_t> MusicFrom(const std::vector<std::int16_t>& music, std::size_t start,
                                    const std::vector<std::int16_t>& effects) {
    std::vector<std::int16_t> stretch(effects.size());
    for (std::size_t n = 0; n < stretch.size(); ++n) {
        stretch[n] = music[(start + n) % music.size()];
    }
    return stretch;
}

// Each effect on its own, and the winning move, which starts three at once. No sum of music and
// effects goes beyond the music's highest sample plus the effects' highest (or below the two
// lowest), and these two placements reach exactly that: the effects' highest sample over the
// music's highest, their lowest over its lowest. So no other place in the music mixes louder.
TEST(SampleSounds, EffectsOverTheLoudestMusicStayUnderFullScale) {
    const auto sounds = SoundsByName();
    const std::vector<std::int16_t>& music = sounds.at("main");
    const std::map<std::string, std::vector<std::string>> cases = {
        {"downbtn", {"downbtn"}},
        {"movebtn", {"movebtn"}},
        {"goobject", {"goobject"}},
        {"win", {"win"}},
        {"the winning move", {"goobject", "win", "movebtn"}},
    };
    for (const auto& [what, names] : cases) {
        SCOPED_TRACE(what);
        std::vector<std::int16_t> effects;
        for (const std::string& name : names) {
            MixInto(effects, sounds.at(name));
        }
        const std::pair<std::size_t, std::size_t> meetings[] = {
            {IndexOfHighest(music), IndexOfHighest(effects)},
            {IndexOfLowest(music), IndexOfLowest(effects)},
        };
        for (const auto& [inMusic, inEffects] : meetings) {
            const std::size_t start = (inMusic + music.size() - inEffects % music.size()) % music.size();
            std::vector<std::int16_t> mix = MusicFrom(music, start, effects);
            MixInto(mix, effects);
            const int peak = Peak(mix);
            EXPECT_LE(peak, kHighestMixedSample) << "mixed peak " << Decibels(peak) << " dB";
            const auto atFullScale = [](std::int16_t s) { return s == 32'767 || s == -32'768; };
            EXPECT_TRUE(std::none_of(mix.begin(), mix.end(), atFullScale));
        }
    }
}

// Quiet is no cure for clipping: the music is played at a fair level, and every effect stands
// out over it.
TEST(SampleSounds, MusicAndEffectsStayClearlyAudible) {
    const auto sounds = SoundsByName();
    const std::vector<std::int16_t>& music = sounds.at("main");
    EXPECT_GE(Decibels(Peak(music)), -8.0);
    EXPECT_GE(Decibels(Rms(music)), -20.0);
    for (const char* name : {"downbtn", "movebtn", "goobject", "win"}) {
        EXPECT_GT(Peak(sounds.at(name)), Rms(music)) << name;
    }
}

}  // namespace

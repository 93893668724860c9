#include "tools/sampledata/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaris::sampledata {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRate = kSampleRate;

using Buffer = std::vector<double>;

double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds a tone to the buffer (wrapping past the end when loop is set, so a looping piece has no seam).
struct Voice {
    double frequency = 440;
    double start = 0;     // seconds
    double length = 0.2;  // seconds, before the release
    double attack = 0.005;
    double release = 0.08;
    double volume = 0.3;
    double vibrato = 0;   // semitone depth at 5.5 Hz
    double sweepTo = 0;   // end frequency of a glide, 0 for none
    double decay = 0;     // per second, an exponential fall over the note
    enum class Wave { Sine, Triangle, Square, Soft } wave = Wave::Sine;
};

double Oscillator(Voice::Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Voice::Wave::Sine: return std::sin(kTwoPi * p);
        case Voice::Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
        case Voice::Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Voice::Wave::Soft: return std::sin(kTwoPi * p) + 0.3 * std::sin(3 * kTwoPi * p) + 0.12 * std::sin(5 * kTwoPi * p);
    }
    return 0;
}

void Play(Buffer& out, const Voice& v, bool loop = false) {
    const auto first = static_cast<long>(v.start * kRate);
    const auto count = static_cast<long>((v.length + v.release) * kRate);
    double phase = 0;
    for (long n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double env = t < v.attack ? t / v.attack : 1.0;
        if (t > v.length) {
            env *= std::max(0.0, 1 - (t - v.length) / v.release);
        }
        env *= std::exp(-v.decay * t);
        double f = v.frequency;
        if (v.sweepTo > 0) {
            f = v.frequency * std::pow(v.sweepTo / v.frequency, std::min(1.0, t / (v.length + v.release)));
        }
        if (v.vibrato > 0) {
            f *= std::pow(2.0, v.vibrato * std::sin(kTwoPi * 5.5 * t) / 12);
        }
        phase += f / kRate;
        long index = first + n;
        if (loop) {
            index %= static_cast<long>(out.size());
        } else if (index >= static_cast<long>(out.size())) {
            break;
        }
        out[static_cast<std::size_t>(index)] += v.volume * env * Oscillator(v.wave, phase);
    }
}

void Noise(Buffer& out, double start, double length, double volume, double decay, double smoothing, unsigned seed) {
    unsigned state = seed;
    double low = 0;
    const auto first = static_cast<long>(start * kRate);
    for (long n = 0; n < static_cast<long>(length * kRate); ++n) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        low += (white - low) * smoothing;
        const double t = static_cast<double>(n) / kRate;
        const long index = first + n;
        if (index < static_cast<long>(out.size())) {
            out[static_cast<std::size_t>(index)] += volume * low * std::exp(-decay * t);
        }
    }
}

// A feedback echo; for a loop the echo of the end carries over into the start.
void Echo(Buffer& buffer, double delay, double feedback, bool loop) {
    const auto d = static_cast<std::size_t>(delay * kRate);
    const std::size_t size = buffer.size();
    const Buffer dry = buffer;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
        for (std::size_t n = 0; n < size; ++n) {
            double fed = 0;
            if (n >= d) {
                fed = buffer[n - d];
            } else if (loop && pass > 0) {
                fed = buffer[n + size - d];
            }
            buffer[n] = dry[n] + fed * feedback;
        }
    }
}

// The game mixes every sound at full volume into one saturating 16-bit sum, and the music and all
// four effects can sound at once in any alignment (a click while a dropped ball's sounds still
// ring, over the music). So it is the peaks themselves that must add up to less than full scale:
// these keep the music's peak plus the four effects' about 1.3 dB under it, room for the device's
// rate conversion, which may overshoot a little, with the music still in front and the button
// click the loudest effect.
constexpr double kMusicPeakDb = -10.75;
constexpr double kClickPeakDb = -13.25;
constexpr double kRestPeakDb = -20.25;
constexpr double kDropInPeakDb = -17.75;
constexpr double kFanfarePeakDb = -17.75;

// Rounds the loudest part off with a soft saturation (a larger drive rounds off more), then scales
// the loudest sample to peakDb.
Pcm ToPcm(const Buffer& buffer, double drive, double peakDb) {
    double top = 1e-9;
    for (double s : buffer) {
        top = std::max(top, std::fabs(s));
    }
    const double level = std::pow(10.0, peakDb / 20) * 32767 / std::tanh(drive);
    Pcm pcm;
    pcm.samples.reserve(buffer.size());
    for (double s : buffer) {
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::tanh(s / top * drive) * level)));
    }
    return pcm;
}

Buffer Seconds(double s) { return Buffer(static_cast<std::size_t>(s * kRate), 0.0); }

Pcm Click() {
    Buffer b = Seconds(0.09);
    Play(b, {.frequency = 1500, .length = 0.01, .attack = 0.001, .release = 0.05, .volume = 0.5, .sweepTo = 700, .decay = 30});
    Play(b, {.frequency = 3000, .length = 0.005, .attack = 0.0005, .release = 0.02, .volume = 0.15, .decay = 60});
    Noise(b, 0, 0.03, 0.25, 120, 0.5, 7);
    return ToPcm(b, 0.77, kClickPeakDb);
}

Pcm Rest() {
    Buffer b = Seconds(0.22);
    Play(b, {.frequency = 210, .length = 0.03, .attack = 0.001, .release = 0.16, .volume = 0.7, .sweepTo = 110, .decay = 14});
    Play(b, {.frequency = 920, .length = 0.01, .attack = 0.0005, .release = 0.06, .volume = 0.2, .decay = 40,
             .wave = Voice::Wave::Triangle});
    Noise(b, 0, 0.05, 0.3, 80, 0.25, 11);
    return ToPcm(b, 0.825, kRestPeakDb);
}

Pcm DropIn() {
    Buffer b = Seconds(0.75);
    Play(b, {.frequency = 820, .length = 0.16, .attack = 0.004, .release = 0.06, .volume = 0.5, .vibrato = 0.3, .sweepTo = 260});
    for (int k = 0; k < 3; ++k) {
        const int notes[3] = {84, 88, 91};
        Play(b, {.frequency = NoteFrequency(notes[k]), .start = 0.17 + 0.06 * k, .length = 0.05, .attack = 0.002,
                 .release = 0.35, .volume = 0.28, .decay = 4});
    }
    Echo(b, 0.11, 0.3, false);
    return ToPcm(b, 0.88, kDropInPeakDb);
}

Pcm Fanfare() {
    Buffer b = Seconds(2.4);
    const int run[] = {72, 76, 79, 84, 79, 84, 88};
    const double times[] = {0.0, 0.12, 0.24, 0.36, 0.55, 0.67, 0.79};
    for (int k = 0; k < 7; ++k) {
        const double len = k == 6 ? 0.9 : 0.1;
        Play(b, {.frequency = NoteFrequency(run[k]), .start = times[k], .length = len, .attack = 0.004, .release = 0.15,
                 .volume = 0.3, .vibrato = k == 6 ? 0.15 : 0, .wave = Voice::Wave::Soft});
        Play(b, {.frequency = NoteFrequency(run[k] - 12), .start = times[k], .length = len, .attack = 0.004,
                 .release = 0.15, .volume = 0.16, .wave = Voice::Wave::Triangle});
    }
    for (int note : {60, 64, 67}) {
        Play(b, {.frequency = NoteFrequency(note), .start = 0.79, .length = 0.9, .attack = 0.02, .release = 0.5,
                 .volume = 0.14, .wave = Voice::Wave::Triangle});
    }
    Echo(b, 0.16, 0.28, false);
    return ToPcm(b, 0.935, kFanfarePeakDb);
}

Pcm Music() {
    // Eight bars at 100 beats a minute, a gentle loop: Am F C G, twice, the second time with
    // the melody an octave up.
    constexpr double kBeat = 0.6;
    Buffer b = Seconds(32 * kBeat);
    const int roots[4] = {57, 53, 48, 55};
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const int melody[16][2] = {{76, 2}, {72, 1}, {74, 1}, {72, 2}, {69, 2}, {72, 1}, {71, 1}, {67, 2},
                               {64, 2}, {67, 1}, {69, 1}, {71, 2}, {74, 1}, {72, 1}, {71, 1}, {67, 1}};
    for (int bar = 0; bar < 8; ++bar) {
        const int chord = bar % 4;
        const double barStart = bar * 4 * kBeat;
        for (int e = 0; e < 8; ++e) {
            const int note = roots[chord] - 12 + (e % 4 == 3 ? 7 : 0);
            Play(b, {.frequency = NoteFrequency(note), .start = barStart + e * kBeat / 2, .length = kBeat * 0.35,
                     .attack = 0.005, .release = 0.08, .volume = 0.32, .wave = Voice::Wave::Triangle}, true);
        }
        for (int s = 0; s < 16; ++s) {
            const int note = chords[chord][s % 3] + (s % 6 >= 3 ? 12 : 0);
            Play(b, {.frequency = NoteFrequency(note), .start = barStart + s * kBeat / 4, .length = kBeat * 0.12,
                     .attack = 0.003, .release = 0.1, .volume = 0.06, .decay = 6, .wave = Voice::Wave::Square}, true);
        }
        for (int k = 0; k < 3; ++k) {
            Play(b, {.frequency = NoteFrequency(chords[chord][k]), .start = barStart, .length = 4 * kBeat - 0.3,
                     .attack = 0.25, .release = 0.3, .volume = 0.05, .wave = Voice::Wave::Sine}, true);
        }
    }
    double at = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [note, beats] : melody) {
            Play(b, {.frequency = NoteFrequency(note + pass * 12), .start = at, .length = beats * kBeat * 0.8,
                     .attack = 0.02, .release = 0.2, .volume = pass == 0 ? 0.2 : 0.13, .vibrato = 0.12,
                     .wave = Voice::Wave::Soft}, true);
            at += beats * kBeat;
        }
    }
    Echo(b, kBeat * 0.75, 0.25, true);
    return ToPcm(b, 0.88, kMusicPeakDb);
}

}  // namespace

std::vector<SoundArt> GameSounds() {
    return {
        {"main", true, 0, Music()},
        {"downbtn", false, 4, Click()},
        {"movebtn", false, 4, Rest()},
        {"goobject", false, 4, DropIn()},
        {"win", false, 1, Fanfare()},
    };
}

}  // namespace velkaris::sampledata

#pragma once
// A sound device and buffers that only record what was asked of them, so the playing rules can
// be checked without any sound output.

#include <memory>
#include <string>
#include <vector>

#include "assets/Wave.h"
#include "assets/WavePlayback.h"

namespace fake_sound {

struct SoundLog {
    std::vector<std::string> calls;
    int live = 0;     // buffers not yet destroyed
    int made = 0;     // buffers ever made, for naming
    bool ready = true;
    bool playable = true;
    // IsPlaying answers true this many times after a Play, then false; -1: until stopped.
    int playingQueries = -1;
    int isPlayingQueries = 0;
};

class FakeBuffer final : public velkaris::assets::SoundBuffer {
public:
    FakeBuffer(std::shared_ptr<SoundLog> log, std::string name) : log_(std::move(log)), name_(std::move(name)) { ++log_->live; }
    ~FakeBuffer() override { --log_->live; }

    void Play(bool looping) override {
        playing_ = true;
        queriesLeft_ = log_->playingQueries;
        Log(looping ? "Play(loop)" : "Play");
    }
    void Stop() override {
        playing_ = false;
        Log("Stop");
    }
    void Rewind() override { Log("Rewind"); }
    bool IsPlaying() const override {
        ++log_->isPlayingQueries;
        if (playing_ && queriesLeft_ == 0) playing_ = false;
        if (playing_ && queriesLeft_ > 0) --queriesLeft_;
        return playing_;
    }
    void SetFrequency(std::int32_t v) override { Log("Frequency " + std::to_string(v)); }
    void SetPan(std::int32_t v) override { Log("Pan " + std::to_string(v)); }
    void SetVolume(std::int32_t v) override { Log("Volume " + std::to_string(v)); }
    std::unique_ptr<velkaris::assets::SoundBuffer> Duplicate() const override {
        return std::make_unique<FakeBuffer>(log_, "copy" + std::to_string(log_->made++));
    }

    const std::string& Name() const { return name_; }
    // Lets a test say that this buffer's sound has ended.
    void Finish() { playing_ = false; }

private:
    void Log(const std::string& what) { log_->calls.push_back(name_ + " " + what); }
    std::shared_ptr<SoundLog> log_;
    std::string name_;
    mutable bool playing_ = false;
    mutable int queriesLeft_ = -1;
};

class FakeDevice final : public velkaris::assets::SoundDevice {
public:
    explicit FakeDevice(std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>()) : log_(std::move(log)) {}
    bool Ready() const override { return log_->ready; }
    std::unique_ptr<velkaris::assets::SoundBuffer> MakeBuffer(const velkaris::assets::TWave&) override {
        log_->calls.push_back("device MakeBuffer");
        if (!log_->playable) return nullptr;
        return std::make_unique<FakeBuffer>(log_, "main");
    }
    SoundLog& Log() { return *log_; }
    const std::shared_ptr<SoundLog>& SharedLog() { return log_; }

private:
    std::shared_ptr<SoundLog> log_;
};

inline const std::string& NameOf(const velkaris::assets::SoundBuffer* buffer) {
    return static_cast<const FakeBuffer*>(buffer)->Name();
}

}  // namespace fake_sound

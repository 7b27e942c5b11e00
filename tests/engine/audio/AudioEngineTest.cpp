/*
 * Drives an AudioEngine without sound hardware and checks the samples it hands to a capturing null
 * device. The fixture attaches the engine to a Runtime's loop, so running frames both advances
 * playback and appends mixed stereo audio, 800 sample frames per loop frame at 48 kHz. Engine
 * tests set up sources, run frames, then measure the captured left channel or ask the source for
 * its state. Time is global, so the fixture resets it before and after each of its tests. The clip
 * test at the end needs no engine.
 */
#include "engine/audio/AudioEngine.h"

#include "AudioTestMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Engine;

namespace {

// Mean of |left| over frames [from, to) of a captured stereo stream.
float Level(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += std::fabs(s[i * 2]);
    // An empty range yields 0 instead of a division by zero, and a reversed one never reaches the
    // unsigned subtraction.
    return to > from ? static_cast<float>(sum / static_cast<double>(to - from)) : 0.0f;
}

class AudioEngineTest : public ::testing::Test {
protected:
    AudioEngineTest() {
        Time::Reset();
        runtime = std::make_unique<Runtime>();
        device = std::make_shared<NullAudioDevice>(48000, true);
        engine = std::make_unique<AudioEngine>(device);
        engine->Attach(runtime->loop());
        // A constant clip makes every level exact: 0.5 for 0.1 s at 1 kHz.
        dc = AudioClip::FromSamples("dc", std::vector<float>(100, 0.5f), 1000);
    }
    // The engine hangs on the runtime's loop, so it goes first. Both go while dc and mix still
    // exist, because sources were given raw pointers to them.
    ~AudioEngineTest() override {
        engine.reset();
        runtime.reset();
        Time::Reset();
    }
    AudioSource* MakeSource() { return SceneObject::Create("AudioSource")->AddComponent<AudioSource>(); }
    // Levels of the last frame's block.
    float LastFrameLevel() {
        const auto& s = device->captured();
        const std::size_t frames = s.size() / 2;
        // At least one loop frame must have run: frames - 800 is unsigned and would wrap on a
        // shorter capture.
        return Level(s, frames - 800, frames);
    }

    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<NullAudioDevice> device;
    std::unique_ptr<AudioEngine> engine;
    std::shared_ptr<AudioClip> dc;
    AudioTestMixer mix;
};

TEST_F(AudioEngineTest, EachFrameMixesItsShareOfTimeThroughTheGroupGain) {
    AudioSource* s = MakeSource();
    s->setClip(dc.get());
    s->setLoop(true);
    s->setVolume(0.5f);
    s->setOutputAudioMixerGroup(&mix.music);
    s->Play();
    struct Step {
        const char* what;
        float dB;
        float level;
    };
    // Expected level is clip 0.5 x volume 0.5 x group gain: 0.25 at gain 1, 0.025 at gain 0.1,
    // silence at -80 dB.
    for (const Step& step : {Step{"0 dB", 0.0f, 0.25f}, Step{"-20 dB", -20.0f, 0.025f}, Step{"muted", -80.0f, 0.0f}}) {
        mix.mixer.SetFloat("musicVolume", step.dB);
        // Only the second frame is measured, so the reading does not depend on how the first gets
        // from the old gain to the new.
        runtime->RunFrames(2);
        EXPECT_NEAR(LastFrameLevel(), step.level, 1e-5f) << step.what;
    }
    EXPECT_EQ(engine->framesMixed(), 6 * 800);
    // Six frames last 0.1 s, the whole clip, so it is looping that keeps the source playing here.
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioEngineTest, ClipThatDoesNotLoopStopsAtItsEnd) {
    AudioSource* s = MakeSource();
    s->setClip(dc.get());
    s->Play();
    // Five frames cover 4000 of the 4800 output frames that 0.1 s takes at 48 kHz.
    runtime->RunFrames(5);
    EXPECT_TRUE(s->isPlaying());
    runtime->RunFrames(1); // 0.1 s: the clip's end
    EXPECT_FALSE(s->isPlaying());
    // Exactly 0.1 s of sound, then silence.
    const auto& c = device->captured();
    EXPECT_NEAR(Level(c, 0, 4800), 0.5f, 1e-5f);
    EXPECT_NEAR(Level(c, 4800, c.size() / 2), 0.0f, 1e-6f);
    // Play after the end starts again.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioEngineTest, OneShotsLayerOnTopAndEndOnTheirOwn) {
    AudioSource* s = MakeSource();
    s->PlayOneShot(dc.get(), 1.0f);
    runtime->RunFrames(3);
    s->PlayOneShot(dc.get(), 0.5f);
    runtime->RunFrames(1);
    // 0.5 x 1.0 from the first shot plus 0.5 x 0.5 from the second.
    EXPECT_NEAR(LastFrameLevel(), 0.75f, 1e-5f);
    runtime->RunFrames(4); // first ended after 6 frames
    EXPECT_NEAR(LastFrameLevel(), 0.25f, 1e-5f);
    // The second shot began after frame 3 and lasts 6 frames, so it is over by frame 10.
    runtime->RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioEngineTest, PlaybackRunsOnUnscaledTimeAndStopsWhenDisabled) {
    AudioSource* s = MakeSource();
    s->setClip(dc.get());
    s->setLoop(true);
    s->Play();
    Time::setTimeScale(0.0f);
    runtime->RunFrames(3);
    // Three frames of 1/60 s make 0.05 s although scaled time stands still.
    EXPECT_NEAR(s->time(), 0.05f, 1e-4f);
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioEngineTest, ThreeDimensionalSourcesFallOffWithDistance) {
    SceneObject::Create("Listener")->AddComponent<AudioListener>();
    AudioSource* s = MakeSource();
    s->setClip(dc.get());
    s->setLoop(true);
    s->setSpatialBlend(1.0f);
    s->setMinDistance(5.0f);
    s->setMaxDistance(50.0f);
    s->Play();
    struct Case {
        float distance;
        float level;
    };
    // Gain is minimum distance over distance, with distance held between 5 and 50: 2 gives 1, 10
    // gives 5/10, 50 gives 5/50, and 500 counts as 50.
    for (const Case& c : {Case{2.0f, 0.5f}, Case{10.0f, 0.25f}, Case{50.0f, 0.05f}, Case{500.0f, 0.05f}}) {
        s->transform()->setPosition(Vector3(c.distance, 0.0f, 0.0f));
        runtime->RunFrames(2);
        EXPECT_NEAR(LastFrameLevel(), c.level, 1e-5f) << c.distance;
    }
}

TEST(AudioClipTest, GeneratedClipsHaveTheirLengthAndShape) {
    auto sine = AudioClip::Generate("a", AudioWaveform::Sine, 441.0f, 0.5f, 0.25f, 44100);
    EXPECT_EQ(sine->samples(), 22050);
    EXPECT_FLOAT_EQ(sine->length(), 0.5f);
    float peak = 0.0f;
    for (float v : sine->data())
        peak = std::max(peak, std::fabs(v));
    // 44100 / 441 is 100 samples per cycle, dense enough for a sample to reach the crest within
    // the tolerance.
    EXPECT_NEAR(peak, 0.25f, 1e-4f);
    // The recipe's length (asked before any sample is made) is the samples'.
    EXPECT_EQ(sine->data().size(), 22050u);
    // 0.33333 s at 1000 Hz is 333.33 samples; the part sample is dropped.
    EXPECT_EQ(AudioClip::Generate("odd", AudioWaveform::Square, 10.0f, 0.33333f, 0.5f, 1000)->samples(), 333);
    auto n1 = AudioClip::Generate("n", AudioWaveform::Noise, 0.0f, 0.01f);
    auto n2 = AudioClip::Generate("n", AudioWaveform::Noise, 0.0f, 0.01f);
    // Equal arguments must give equal noise, so generation has to be repeatable.
    EXPECT_EQ(n1->data(), n2->data());
    // A negative length gives an empty clip, not an error.
    EXPECT_EQ(AudioClip::Generate("e", AudioWaveform::Sine, 1.0f, -1.0f)->samples(), 0);
}

} // namespace

// Renders a short scripted scene through the SDL2 device with SDL's disk
// driver and measures the written samples: the levels must follow the
// mixer's parameters and snapshot transition exactly as the headless mix.

#include "../AudioTestMixer.h"
#include "TestTempFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// At this rate one loop frame is 800 sample frames, so the 90 frames run below make 1.5 s of
// sound.
constexpr int Rate = 48000;

// Mean of |left| between two times in seconds, counted from the frame index start. The window must
// hold at least one frame, as the sum is divided by its full width; frames past the end of the
// recording therefore count as silence.
float Level(const std::vector<float>& s, std::size_t start, double from, double to) {
    const auto a = start + static_cast<std::size_t>(from * Rate);
    const auto b = start + static_cast<std::size_t>(to * Rate);
    double sum = 0.0;
    for (std::size_t i = a; i < b && i * 2 < s.size(); ++i)
        sum += std::fabs(s[i * 2]);
    return static_cast<float>(sum / static_cast<double>(b - a));
}

TEST(SdlDiskRenderTest, ScriptedSceneLevelsFollowTheMixer) {
    const TestSupport::TestTempFolder folder("vg-audio-disk");
    const auto file = folder.path() / "out.raw";
    // SDL reads these variables when audio is opened, so they must be set before the device is
    // built. A delay of 0 lets the disk driver write without pacing itself to real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);

    Time::Reset();
    AudioTestMixer mix;
    std::vector<float> recorded;
    {
        auto device = std::make_shared<SdlAudioDevice>(Rate, 0.0f, true);
        // With another driver no file would be written, so there is no point in going on.
        ASSERT_EQ(device->driverName(), "disk");
        Runtime runtime;
        AudioEngine engine(device);
        engine.Attach(runtime.loop());

        // Every sample of a square wave has the same magnitude, so the mean level is exact even
        // where a window or the loop point cuts a cycle.
        auto music = AudioClip::Generate("music", AudioWaveform::Square, 441.0f, 0.25f, 0.5f, Rate);
        // Rate / 10 samples last 0.1 s, just the 6 frames run after each shot, so the two blips
        // never overlap.
        auto blip = AudioClip::FromSamples("blip", std::vector<float>(Rate / 10, 0.5f), Rate);
        AudioSource* musicSource = SceneObject::Create("Music")->AddComponent<AudioSource>();
        musicSource->setClip(music.get());
        musicSource->setLoop(true);
        musicSource->setVolume(0.5f);
        musicSource->setOutputAudioMixerGroup(&mix.music);
        AudioSource* fxSource = SceneObject::Create("FX")->AddComponent<AudioSource>();
        fxSource->setOutputAudioMixerGroup(&mix.fx);

        musicSource->Play();
        runtime.RunFrames(30); // 0.5 s of music alone
        // Muting the music leaves the blip alone in the window from 0.5 to 0.6 s.
        mix.mixer.SetFloat("musicVolume", -80.0f);
        fxSource->PlayOneShot(blip.get());
        runtime.RunFrames(6);
        // -6.0206 dB halves the blip to 0.25 from 0.6 to 0.7 s.
        mix.mixer.SetFloat("fxVolume", -6.0206f);
        fxSource->PlayOneShot(blip.get());
        runtime.RunFrames(6);
        // Music comes back and cross-fades to the quiet snapshot over 0.5 s.
        mix.mixer.ClearFloat("musicVolume");
        AudioMixerSnapshot* quiet[] = {&mix.quiet};
        const float one[] = {1.0f};
        // The override had to be cleared first, or it would hide the fade. The fade runs from 0.7
        // to 1.2 s and the 48 frames reach 1.5 s, leaving a steady tail to measure.
        mix.mixer.TransitionToSnapshots(quiet, one, 0.5f);
        runtime.RunFrames(48);

        // The whole scene is mixed before playback starts, so uneven frame times cannot put gaps
        // into the recording.
        device->setPaused(false);
        // The deadline turns a stalled device into a failed assertion instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (device->queuedFrames() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(device->queuedFrames(), 0);
        // An empty queue means the samples were handed over, not that the last block is in the
        // file yet, so give it time before closing.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        device->Close();
    }
    {
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.good());
        in.seekg(0, std::ios::end);
        const auto bytes = static_cast<std::size_t>(in.tellg());
        in.seekg(0);
        // The file is raw 32-bit floats without a header, so its size alone gives the sample
        // count.
        recorded.resize(bytes / sizeof(float));
        in.read(reinterpret_cast<char*>(recorded.data()),
                static_cast<std::streamsize>(recorded.size() * sizeof(float)));
    }
    std::filesystem::remove(file);
    Time::Reset();

    // The device plays silence while paused; our stream starts at the first
    // sound (the square wave starts high).
    std::size_t start = 0;
    while (start * 2 < recorded.size() && std::fabs(recorded[start * 2]) < 1e-4f)
        ++start;
    // Also catches an all-silent recording, where start has run to the end.
    ASSERT_GT(recorded.size(), (start + Rate * 3 / 2) * 2);

    struct Window {
        const char* what;
        double from, to;
        float level, tolerance;
    };
    // Windows keep clear of the moments when levels change. The cross-fade is half done at 0.7 +
    // 0.25 = 0.95 s; the level is still moving there, hence the wider tolerance.
    const Window windows[] = {
        {"music at 0 dB", 0.0, 0.5, 0.25f, 1e-4f},
        {"music muted, blip at 0 dB", 0.52, 0.58, 0.5f, 1e-4f},
        {"blip at -6 dB", 0.62, 0.68, 0.25f, 1e-4f},
        {"cross-fade half way (-10 dB)", 0.945, 0.955, 0.25f * 0.3162f, 0.01f},
        {"quiet snapshot (-20 dB)", 1.25, 1.5, 0.025f, 1e-4f},
    };
    for (const Window& w : windows)
        EXPECT_NEAR(Level(recorded, start, w.from, w.to), w.level, w.tolerance) << w.what;
    // Left and right carry the same mix.
    EXPECT_FLOAT_EQ(recorded[(start + 100) * 2], recorded[(start + 100) * 2 + 1]);
}

} // namespace

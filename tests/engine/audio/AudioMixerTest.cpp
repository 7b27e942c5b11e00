/*
 * Checks the mixer's arithmetic directly, with no engine or device. Each test that needs a mixer
 * builds its own AudioTestMixer, so overrides and transitions cannot leak between tests. Volumes
 * are read back in decibels through the exposed parameter, which shows the combined effect of
 * snapshots, transitions and explicit overrides.
 */
#include "AudioTestMixer.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

TEST(AudioMixerTest, FindsGroupsByPathOrTrailingPath) {
    AudioTestMixer t;
    struct Case {
        const char* path;
        std::vector<AudioMixerGroup*> expected;
    };
    // A path matches whole segments counted from the end, so "Music" finds Master/Music but "usic"
    // finds nothing. "Master" returns that group alone, without its children.
    const std::vector<Case> cases = {
        {"Master/Music", {&t.music}}, {"Music", {&t.music}}, {"Master", {&t.master}}, {"Master/UI", {}}, {"usic", {}},
        {"Master/FX", {&t.fx}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.mixer.FindMatchingGroups(c.path), c.expected) << c.path;
}

TEST(AudioMixerTest, ExposedParameterOverridesSnapshotUntilCleared) {
    AudioTestMixer t;
    AudioMixerSnapshot* quiet[] = {&t.quiet};
    const float one[] = {1.0f};
    // A duration of zero takes effect at once; no Advance call is needed.
    t.mixer.TransitionToSnapshots(quiet, one, 0.0f);
    float v = 0.0f;
    ASSERT_TRUE(t.mixer.GetFloat("musicVolume", v));
    EXPECT_FLOAT_EQ(v, -20.0f);

    EXPECT_TRUE(t.mixer.SetFloat("musicVolume", -80.0f));
    t.mixer.GetFloat("musicVolume", v);
    EXPECT_FLOAT_EQ(v, -80.0f);
    EXPECT_FLOAT_EQ(t.mixer.GroupGain(&t.music), 0.0f);

    // The override only hid the snapshot value, so clearing it brings back -20 dB, a gain of
    // 10^(-20/20) = 0.1.
    EXPECT_TRUE(t.mixer.ClearFloat("musicVolume"));
    t.mixer.GetFloat("musicVolume", v);
    EXPECT_FLOAT_EQ(v, -20.0f);
    EXPECT_NEAR(t.mixer.GroupGain(&t.music), 0.1f, 1e-6f);

    // Unknown names are reported through the return value, not by throwing.
    EXPECT_FALSE(t.mixer.SetFloat("nope", 0.0f));
    EXPECT_FALSE(t.mixer.ClearFloat("nope"));
    EXPECT_FALSE(t.mixer.GetFloat("nope", v));
}

TEST(AudioMixerTest, TransitionMovesLinearlyInDecibelsAndLands) {
    AudioTestMixer t;
    AudioMixerSnapshot* quiet[] = {&t.quiet};
    const float one[] = {1.0f};
    t.mixer.TransitionToSnapshots(quiet, one, 0.5f);
    float v = 0.0f;
    // The fade covers 20 dB in 0.5 s: after 0.125 s it is a quarter done (-5), after 0.25 s half
    // (-10). The extra second must not overshoot -20.
    const std::vector<std::pair<float, float>> steps = {
        {0.125f, -5.0f}, {0.125f, -10.0f}, {0.25f, -20.0f}, {1.0f, -20.0f}};
    for (auto [dt, expected] : steps) {
        t.mixer.Advance(dt);
        t.mixer.GetFloat("musicVolume", v);
        EXPECT_NEAR(v, expected, 1e-4f);
    }
    EXPECT_FALSE(t.mixer.inTransition());

    // Starting a new transition mid-way starts from where the mix is now.
    AudioMixerSnapshot* normal[] = {&t.normal};
    // From -20 back to 0 over 1 s, so half a second gives -10.
    t.mixer.TransitionToSnapshots(normal, one, 1.0f);
    t.mixer.Advance(0.5f);
    t.mixer.GetFloat("musicVolume", v);
    EXPECT_NEAR(v, -10.0f, 1e-4f);
}

TEST(AudioMixerTest, WeightsBlendAndBadListsAreRefused) {
    AudioTestMixer t;
    AudioMixerSnapshot* both[] = {&t.normal, &t.quiet};
    const float weights[] = {3.0f, 1.0f};
    t.mixer.TransitionToSnapshots(both, weights, 0.0f);
    float v = 0.0f;
    t.mixer.GetFloat("musicVolume", v);
    // Weights are normalised by their sum: (3 x 0 + 1 x -20) / 4 = -5.
    EXPECT_NEAR(v, -5.0f, 1e-5f);

    const float one[] = {1.0f};
    // Two snapshots with one weight is a caller error and throws, while a list holding only null
    // is ignored and leaves the mix at -5.
    EXPECT_THROW(t.mixer.TransitionToSnapshots(both, one, 0.0f), ArgumentError);
    AudioMixerSnapshot* none[] = {nullptr};
    t.mixer.TransitionToSnapshots(none, one, 0.0f);
    t.mixer.GetFloat("musicVolume", v);
    EXPECT_NEAR(v, -5.0f, 1e-5f);
}

TEST(AudioMixerTest, DecibelConversion) {
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 1.0f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}, {6.0206f, 2.0f}};
    for (auto [dB, gain] : cases)
        EXPECT_NEAR(AudioMixer::DecibelToLinear(dB), gain, 1e-4f) << dB;
    // Silence maps to the -80 dB floor, since the logarithm of 0 would be minus infinity.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibel(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
}

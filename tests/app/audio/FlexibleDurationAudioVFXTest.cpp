// The sound effect that fits its play time: which clip it takes and that
// it runs while its sound plays.
#include "app/audio/FlexibleDurationAudioVFX.h"

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"

namespace AudioTest {
namespace {

class FlexibleDurationAudioVFXTest : public AudioFixture {
protected:
    // At 1000 samples a second, the sample count is the length in milliseconds, so 1000 samples
    // make a clip of 1 s. The vector keeps a reference to each clip, because the tests pass on the
    // raw pointer from get() and drop the returned shared_ptr.
    std::shared_ptr<Engine::AudioClip> Clip(const char* name, int samples) {
        clips.push_back(
            Engine::AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(samples), 0.5f), 1000));
        return clips.back();
    }
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
};

TEST_F(FlexibleDurationAudioVFXTest, TakesTheClipClosestToTheDuration) {
    Engine::AudioClip* one = Clip("one", 1000).get();
    Engine::AudioClip* three = Clip("three", 3000).get();
    Engine::AudioClip* otherOne = Clip("other one", 1000).get();
    struct Case {
        std::vector<Engine::AudioClip*> clips;
        float duration;
        const Engine::AudioClip* expected;
    };
    // The distance to the asked duration decides: 2.6 s is 1.6 s from "one" and 0.4 s from
    // "three". On a tie the order of the list counts, so swapping the clips at 2.0 s swaps the
    // answer. An empty list gives null.
    const Case cases[] = {
        {{one, three}, 2.0f, one}, // equally close: the first
        {{three, one}, 2.0f, three},  {{one, three}, 2.6f, three},
        {{one, otherOne}, 0.0f, one}, {{nullptr, three}, 0.0f, three}, // missing clips are skipped
        {{}, 2.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(FlexibleDurationAudioVFX::ClosestClip(c.clips, c.duration), c.expected);
    }
}

TEST_F(FlexibleDurationAudioVFXTest, PlaysTheChosenClipUntilStopped) {
    MakeSystem();
    auto* effect = Engine::SceneObject::Create("Whoosh")->AddComponent<FlexibleDurationAudioVFX>();
    effect->_audioClips = {Clip("one", 1000).get(), Clip("three", 3000).get()};
    // The definition has a clip of its own, longClip, yet the source is expected to hold one from
    // _audioClips: the clip picked by duration takes the place of the definition's.
    effect->_audioDefinition = &Define(AudioPlayMode::Loop, &fx, false, longClip.get());
    EXPECT_FALSE(effect->isPlaying());
    effect->_timeMode = Vellgate::Rendering::TimeMode::ScaledSeconds;
    effect->Play(0.0f);
    ASSERT_NE(effect->instance(), nullptr);
    EXPECT_TRUE(effect->isPlaying());
    ASSERT_NE(effect->instance()->source(), nullptr);
    EXPECT_EQ(effect->instance()->source()->clip(), effect->_audioClips[0]) << "duration 0 is closest to 1 s";
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());

    // Neither clips nor a definition are set here, so Play must return without making an instance.
    auto* silent = Engine::SceneObject::Create("Silent")->AddComponent<FlexibleDurationAudioVFX>();
    silent->Play(2.0f);
    EXPECT_EQ(silent->instance(), nullptr) << "no definition, no sound";
}

} // namespace
} // namespace AudioTest

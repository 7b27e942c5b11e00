// The intro chunk's sounds: the toss and idle variations made at start and
// released at the end, the menu volume, the sound-effect toggle, and the
// cinematic's sounds each after its own delay.
#include "app/audio/IntroChunkAudio.h"

#include "AudioFixture.h"
#include "core/timing/StaticUpdater.h"

namespace AudioTest {
namespace {

class IntroChunkAudioTest : public AudioFixture {
protected:
    // The sounds go while the audio types still reach their system.
    void TearDown() override {
        // Null when the test has destroyed the object itself. The frame that follows lets the
        // destruction finish before the updater is reset.
        if (owner) Engine::Object::Destroy(owner);
        Frames(1);
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    }

    // Builds the component in the order it needs: the definitions are filled in and the audio
    // system is handed over before the first frame, since the start in that frame makes the menu's
    // instances from them.
    IntroChunkAudio& Make() {
        MakeSystem();
        owner = Engine::SceneObject::Create("IntroAudio");
        auto* sounds = owner->AddComponent<IntroChunkAudio>();
        sounds->_idleTossAudio = &Define(AudioPlayMode::OneShot, &fx);
        // The null second entry keeps its place in the list, so index 1 is a variation without an
        // instance and index 2 is past the end. Both must answer null.
        sounds->_idleVariationAudio = {&Define(AudioPlayMode::OneShot, &fx), nullptr};
        sounds->_audioEntries = {{&Define(AudioPlayMode::OneShot, &fx, false, longClip.get()), 0.5f, {}},
                                 {&Define(AudioPlayMode::OneShot, &fx, false, longClip.get()), 1.0f, {}}};
        // The deleter does nothing, so letting go of the last reference leaves the system itself
        // alone.
        held = std::shared_ptr<IAudioSystem>(system, [](auto*) {});
        sounds->setAudioSystem(held);
        Frames(1); // started: the menu's instances exist
        return *sounds;
    }
    Engine::SceneObject* owner = nullptr;
    std::shared_ptr<IAudioSystem> held;
};

TEST_F(IntroChunkAudioTest, TheMenusSoundsPlayStopAndTakeTheMenuVolume) {
    IntroChunkAudio& sounds = Make();
    ASSERT_NE(sounds.tossInstance(), nullptr);
    ASSERT_NE(sounds.idleVariationInstance(0), nullptr);
    EXPECT_EQ(sounds.idleVariationInstance(1), nullptr) << "a variation without a sound";
    EXPECT_EQ(sounds.idleVariationInstance(2), nullptr);
    EXPECT_TRUE(sounds.CanPlayToss());
    sounds.PlayToss();
    sounds.PlayIdleVariation(0);
    sounds.PlayIdleVariation(1); // ignored
    EXPECT_TRUE(sounds.isTossPlaying());
    EXPECT_TRUE(sounds.isIdleVariationPlaying(0));
    sounds.SetMenuVolume(0.0f);
    EXPECT_FLOAT_EQ(sounds.tossInstance()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sounds.idleVariationInstance(0)->volume(), 0.0f);
    sounds.StopMenuSounds();
    EXPECT_FALSE(sounds.isTossPlaying());
    EXPECT_FALSE(sounds.isIdleVariationPlaying(0));
    // CanPlayToss was true further up, so this toggle switches the effects from on to off.
    system->ToggleSoundEffects();
    EXPECT_FALSE(sounds.CanPlayToss()) << "sound effects off";
    sounds.setAudioSystem({});
    EXPECT_FALSE(sounds.CanPlayToss()) << "no audio system";
}

TEST_F(IntroChunkAudioTest, TheCinematicsSoundsStartEachAfterItsDelayAndGoWithTheComponent) {
    IntroChunkAudio& sounds = Make();
    sounds.PlayCinematic(sounds.transform());
    ASSERT_NE(sounds._audioEntries[0].instance, nullptr);
    ASSERT_NE(sounds._audioEntries[1].instance, nullptr);
    // At 60 frames a second the checks fall around the delays: 20 frames are 0.33 s, before the
    // first at 0.5 s; 35 are 0.58 s, between the two; 65 are 1.08 s, past the second at 1.0 s.
    Frames(20); // a third of a second
    EXPECT_FALSE(sounds._audioEntries[0].instance->isPlaying());
    Frames(15);
    EXPECT_TRUE(sounds._audioEntries[0].instance->isPlaying());
    EXPECT_FALSE(sounds._audioEntries[1].instance->isPlaying());
    Frames(30);
    EXPECT_TRUE(sounds._audioEntries[1].instance->isPlaying());
    // A weak pointer, so that the test does not itself keep the instance alive.
    std::weak_ptr<IAudioInstance> entry = sounds._audioEntries[0].instance;
    Engine::Object::Destroy(sounds.sceneObject());
    // Cleared so that TearDown does not destroy the same object again.
    owner = nullptr;
    Frames(1);
    EXPECT_TRUE(entry.expired()) << "released with the component";
}

} // namespace
} // namespace AudioTest

/*
 * Checks the audio system frame by frame: its pool of sources, the mute toggles, fades, reports of
 * a sound's end and the override snapshot. A typical test calls MakeSystem, plays instances and
 * then runs a counted number of frames, because fades, ends and releases are worked off in a pass
 * once a frame. The counts rest on 60 frames a second, so the 0.1 s clip lasts 6 frames and the 2
 * s clip 120. Saved preferences that should count from the start have to be set before MakeSystem,
 * which applies them through Initialize.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"

using namespace AudioTest;

namespace {

class AudioSystemTest : public AudioFixture {};

TEST_F(AudioSystemTest, CreatesThirtyTwoIdleSourcesAsChildren) {
    AudioSystem& s = MakeSystem();
    EXPECT_EQ(s.idleSourceCount(), 32);
    EXPECT_EQ(s.transform()->childCount(), 32);
    EXPECT_EQ(s.transform()->GetChild(0)->sceneObject()->name(), "AudioSource");
    EXPECT_FALSE(s.transform()->GetChild(0)->sceneObject()->GetComponent<Engine::AudioSource>()->enabled());
}

TEST_F(AudioSystemTest, SavedMuteFlagsAreAppliedByInitializeAndRepeatable) {
    struct Case {
        bool music, fx;
        float musicDb, fxDb, uiDb;
    };
    // Music that is on ends at the snapshot's -3 dB. The saved sound effects flag governs two
    // groups, so switching it off takes both FX and UI to -80.
    for (const Case& c : {Case{true, true, -3.0f, 0.0f, 0.0f}, Case{false, true, -80.0f, 0.0f, 0.0f},
                          Case{true, false, -3.0f, -80.0f, -80.0f}}) {
        prefs.musicValue = c.music;
        prefs.fxValue = c.fx;
        // The mixer is shared by all rounds, while each round makes a new system. Clearing the
        // parameters keeps a mute from the round before out of the next result.
        for (auto* p : {"musicVolume", "fxVolume", "uiVolume"})
            mixer.ClearFloat(p);
        AudioSystem& s = MakeSystem();
        s.Initialize(); // a second call gives the same result
        // 0.5 s is 30 frames, and one more lets the transition finish.
        Frames(31);     // the default snapshot's 0.5 s transition
        EXPECT_FLOAT_EQ(s.GetParameter("musicVolume"), c.musicDb);
        EXPECT_FLOAT_EQ(s.GetParameter("fxVolume"), c.fxDb);
        EXPECT_FLOAT_EQ(s.GetParameter("uiVolume"), c.uiDb);
    }
}

TEST_F(AudioSystemTest, CanPlayFollowsTheGroupsToggles) {
    prefs.musicValue = false;
    AudioSystem& s = MakeSystem();
    struct Case {
        Engine::AudioMixerGroup* group;
        // The first flag is the answer expected with music off and effects on, the second with
        // music on and effects off.
        bool musicOff, fxOff;
    };
    // UI follows the effects toggle like FX. A group without a toggle, or no group, can play in
    // both states.
    for (const Case& c : {Case{&music, false, true}, Case{&fx, true, false}, Case{&ui, true, false},
                          Case{&other, true, true}, Case{nullptr, true, true}}) {
        AudioInstance& i = Make(Define(AudioPlayMode::Loop, c.group));
        EXPECT_EQ(s.CanPlay(i), c.musicOff);
        // Both toggles together swap the two states, and the second pair below swaps them back, so
        // each round starts from the same point.
        s.ToggleMusic();
        s.ToggleSoundEffects();
        EXPECT_EQ(s.CanPlay(i), c.fxOff);
        s.ToggleMusic();
        s.ToggleSoundEffects();
    }
}

TEST_F(AudioSystemTest, ToggleSoundEffectsSavesTheNegatedSavedValue) {
    AudioSystem& s = MakeSystem();
    s.ToggleSoundEffects();
    EXPECT_EQ(prefs.fxSaves, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(s.GetParameter("fxVolume"), -80.0f);
    EXPECT_FLOAT_EQ(s.GetParameter("uiVolume"), -80.0f);
    s.ToggleSoundEffects();
    EXPECT_EQ(prefs.fxSaves, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(s.GetParameter("fxVolume"), 0.0f);
    EXPECT_FLOAT_EQ(s.GetParameter("uiVolume"), 0.0f);
    // The saved value wins over the flag in memory.
    prefs.fxValue = false;
    // Memory says on and the saved value says off. Negating the saved value gives on, so the flag
    // stays true; negating the one in memory would have turned it off.
    s.ToggleSoundEffects();
    EXPECT_TRUE(s.fxOn());
}

TEST_F(AudioSystemTest, MutedMusicKeepsAPausableLoopPausedUntilMusicReturns) {
    prefs.musicValue = false;
    AudioSystem& s = MakeSystem();
    Frames(31);
    // The two loops differ only in whether they may be played as paused.
    AudioInstance& kept = Make(Define(AudioPlayMode::Loop, &music, true));
    AudioInstance& dropped = Make(Define(AudioPlayMode::Loop, &music, false));
    kept.Play();
    dropped.Play();
    // Paused from the start: the instance is registered with the system but takes no source from
    // the pool while the group is muted.
    EXPECT_EQ(kept.source(), nullptr);
    EXPECT_TRUE(kept.isPaused());
    EXPECT_TRUE(kept.isRegistered());
    // The loop that may not wait is dropped in this pass, so the toggle below has nothing of it
    // left to start.
    Frames(1);
    EXPECT_TRUE(kept.isRegistered());
    EXPECT_FALSE(dropped.isRegistered());

    s.ToggleMusic();
    EXPECT_EQ(prefs.musicSaves, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(s.GetParameter("musicVolume"), -3.0f);
    // No frame has run since the toggle, so the waiting loop is started by ToggleMusic itself.
    EXPECT_TRUE(kept.isPlaying());
    EXPECT_FALSE(dropped.isPlaying());

    s.ToggleMusic();
    EXPECT_TRUE(kept.isPaused());
    EXPECT_FLOAT_EQ(s.GetParameter("musicVolume"), -80.0f);
}

TEST_F(AudioSystemTest, PausedOneShotStartsAgainAndReportsItsEnd) {
    AudioSystem& s = MakeSystem();
    AudioInstance& i = Make(Define(AudioPlayMode::OneShot, &music, true));
    int finished = 0;
    auto sub = i.onOneshotFinished().Subscribe([&] { ++finished; });
    i.Play();
    // Half of the clip's 6 frames.
    Frames(3);
    s.ToggleMusic();
    EXPECT_TRUE(i.isPaused());
    Frames(3);
    EXPECT_EQ(finished, 0);
    s.ToggleMusic();
    // Had the sound gone on from where it was paused, 3 + 5 frames would be past its 6 and it
    // would be over. Still playing means it began anew, and the seventh frame then reports the
    // end.
    Frames(5); // not yet the whole 0.1 s again
    EXPECT_TRUE(i.isPlaying());
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(i.isRegistered());
}

TEST_F(AudioSystemTest, FinishedOneShotLeavesInTheSamePassAndItsSourceComesBack) {
    AudioSystem& s = MakeSystem();
    AudioInstance& i = Make(Define(AudioPlayMode::OneShot, &fx));
    int finished = 0;
    auto sub = i.onOneshotFinished().Subscribe([&] { ++finished; });
    i.Play();
    i.Play(); // both heard: the first goes on on its old source
    // Each Play took a source, 32 - 2 = 30. The instance holds the second one, and the first waits
    // as pending until it has played out.
    EXPECT_EQ(s.idleSourceCount(), 30);
    EXPECT_EQ(s.pendingSourceCount(), 1);
    // Six frames are the clip's whole 0.1 s. The seventh reports one end, although two sounds were
    // started, and takes the instance out; by the eighth both sources are back in the pool.
    Frames(6);
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(i.isRegistered());
    EXPECT_EQ(s.activeInstanceCount(), 0);
    Frames(1);
    EXPECT_EQ(s.idleSourceCount(), 32);
    EXPECT_EQ(s.pendingSourceCount(), 0);
}

TEST_F(AudioSystemTest, PoolGrowsToThirtyThreeAndKeepsThem) {
    AudioSystem& s = MakeSystem();
    const AudioDefinition& d = Define(AudioPlayMode::OneShot, &fx);
    // One more than the 32 sources made at the start, so the last Play needs a new one.
    for (int k = 0; k < 33; ++k)
        Make(d).Play();
    EXPECT_EQ(s.createdSourceCount(), 33);
    EXPECT_EQ(s.idleSourceCount(), 0);
    EXPECT_EQ(instances.back()->source()->sceneObject()->name(), "AudioSource");
    // Enough for the 6 frames of the clip and the passes that release it. The extra source is
    // kept, which makes 33 idle.
    Frames(10);
    EXPECT_EQ(s.idleSourceCount(), 33);
    EXPECT_EQ(s.activeInstanceCount(), 0);
}

TEST_F(AudioSystemTest, FadeOutRunsOnScaledTimeAndHoldsAtTimeScaleZero) {
    MakeSystem();
    AudioInstance& i = Make(Define(AudioPlayMode::Loop, &music));
    i.Play();
    Frames(1);
    i.Stop(0.6f);
    // With time standing still the 30 frames must not move the fade, so the volume is still full.
    Engine::Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(i.source()->volume(), 1.0f);
    Engine::Time::setTimeScale(1.0f);
    struct Step {
        int frames;
        float volume;
    };
    // The fade lasts 0.6 s, or 36 frames: after 18 it is half done, after 36 complete. The small
    // tolerance is for the rounding of added frame times.
    for (const Step& st : {Step{18, 0.5f}, Step{18, 0.0f}}) {
        Frames(st.frames);
        EXPECT_NEAR(i.source()->volume(), st.volume, 1e-4f);
    }
    // Reaching zero volume does not yet stop the sound; stopping and release each take a further
    // frame.
    EXPECT_TRUE(i.isPlaying());
    Frames(1); // progress already 1: Stop
    EXPECT_FALSE(i.isPlaying());
    EXPECT_TRUE(i.isRegistered());
    Frames(1); // then the release
    EXPECT_FALSE(i.isRegistered());
}

TEST_F(AudioSystemTest, FadesOfSoundsThatEndAreCappedToTheirRemainingTime) {
    MakeSystem();
    AudioInstance& i = Make(Define(AudioPlayMode::Interrupted, &fx, false, longClip.get()));
    i.Play();
    Frames(90);   // 1.5 s of 2 s played
    i.Stop(2.0f); // capped to the 0.5 s left
    Frames(15);
    // Half of the capped 30 frames gives half the volume. With the full 2 s the volume would still
    // be about 0.875. The tolerance is less than one frame's change, 1/30.
    EXPECT_NEAR(i.source()->volume(), 0.5f, 0.02f);

    // Without a source the fade is left uncapped and nothing is heard.
    AudioInstance& silent = Make(Define(AudioPlayMode::Loop, nullptr, false));
    // Define puts in the default clip, so the list is emptied afterwards, on the definition just
    // added.
    definitions.back()->_audioClips.clear();
    silent.Play(1.0f);
    EXPECT_EQ(silent.source(), nullptr);
    EXPECT_FALSE(silent.isRegistered());
}

TEST_F(AudioSystemTest, StoppedInterruptedSoundReportsItsEndAtTheNextPass) {
    MakeSystem();
    AudioInstance& i = Make(Define(AudioPlayMode::Interrupted, &fx, false, longClip.get()));
    int finished = 0;
    auto sub = i.onOneshotFinished().Subscribe([&] { ++finished; });
    i.Play();
    Frames(2);
    i.Stop();
    // Stop itself reports nothing; the end comes with the next frame's pass, and the three frames
    // at the end show that it comes once.
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    Frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioSystemTest, OverrideSnapshotGoesThroughTheSelector) {
    AudioSystem& s = MakeSystem();
    s.SetOverrideSnapshot(&lowered);
    // The system hands itself to the selector as the override provider, and the snapshot is the
    // value of its data object.
    EXPECT_EQ(selector.active, &s);
    EXPECT_EQ(s.dataObject().value(), &lowered);
    s.RemoveOverrideSnapshot(&muted); // not the current override
    EXPECT_EQ(selector.active, &s);
    EXPECT_EQ(s.dataObject().value(), &lowered);
    Engine::AudioMixerSnapshot* seen = nullptr;
    auto sub = s.dataObject().onChanged().Subscribe([&](Engine::AudioMixerSnapshot* v) { seen = v; });
    // The selector's choice stays the same system, so the new snapshot reaches listeners through
    // the data object's change event.
    s.SetOverrideSnapshot(&muted);
    EXPECT_EQ(seen, &muted);
    s.RemoveOverrideSnapshot(&muted);
    // The selector has no default and no registered provider here, so without the override it ends
    // at null.
    EXPECT_EQ(selector.active, nullptr);
    EXPECT_EQ(s.dataObject().value(), nullptr);
}

TEST_F(AudioSystemTest, DestroyingAnInstanceLeavesTheSystemEvenDuringThePass) {
    AudioSystem& s = MakeSystem();
    AudioInstance& a = Make(Define(AudioPlayMode::Loop, &fx));
    AudioInstance& b = Make(Define(AudioPlayMode::Loop, &fx));
    a.Play();
    b.Play();
    // a's end handler would run inside the pass; here b goes while a is walked.
    AudioInstance& c = Make(Define(AudioPlayMode::OneShot, &fx));
    // Index 1 is b. Erasing shifts the pointers but not the instances, so the references a and c
    // stay valid, while b must not be used after this.
    auto sub = c.onOneshotFinished().Subscribe([&] { instances.erase(instances.begin() + 1); });
    c.Play();
    Frames(8);
    // c has finished and b was destroyed, which leaves a. It keeps one source, so 31 are idle at
    // the end.
    EXPECT_EQ(s.activeInstanceCount(), 1);
    EXPECT_TRUE(s.IsActive(a));
    Frames(2);
    EXPECT_EQ(s.idleSourceCount(), 31);
}

// Needs no fixture, since the constructor throws before a system is asked for. Try and catch are
// used instead of EXPECT_THROW so the parameter name and the text can be compared; FAIL is reached
// only if nothing was thrown.
TEST(AudioInstanceTest, RefusesAMissingDefinition) {
    try {
        AudioInstance instance(nullptr);
        FAIL();
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "definition");
        EXPECT_STREQ(e.what(), "Attempting to create an audio instance with an audio definition that is null");
    }
}

} // namespace

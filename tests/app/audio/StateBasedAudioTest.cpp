#include "app/audio/StateBasedAudio.h"

#include "AudioFixture.h"
#include "app/audio/DefaultAudioMixerSnapshotProvider.h"
#include "app/audio/IAudioGameEvents.h"
#include "app/audio/IAudioLevel.h"
#include "app/audio/StateBasedAudioData.h"
#include "core/values/EventVariable.h"
#include "engine/audio/AudioSource.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/menu/MainScreen.h"

using namespace AudioTest;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

// The events are public members, so a test publishes on them directly while the audio sees just
// the views.
struct Events : IAudioGameEvents {
    Engine::Event<AudioAppState, AudioAppState> state;
    Engine::Event<IAudioLevel*> started;
    Engine::Event<> ended;
    Engine::EventView<AudioAppState, AudioAppState> stateChanged() override { return state.view(); }
    Engine::EventView<IAudioLevel*> runStarted() override { return started.view(); }
    Engine::EventView<> runEnded() override { return ended.view(); }
};

// The current world and zone are fixed at Main and Zone2 and do not follow what is published on
// the events. A run started with this level therefore begins in Zone2, and a later zone change
// reaches the audio through onZoneEnter alone.
struct Level : IAudioLevel {
    Engine::Event<LevelWorld> world;
    Engine::Event<LevelZone> zone;
    LevelWorld currentWorld() const override { return LevelWorld::Main; }
    LevelZone currentZone() const override { return LevelZone::Zone2; }
    Engine::EventView<LevelWorld> onWorldEnter() override { return world.view(); }
    Engine::EventView<LevelZone> onZoneEnter() override { return zone.view(); }
};

// Only the current screen and the events carry anything here; the commands do nothing. Setting the
// screen does not publish screenChanged, so a test has to do both.
struct UISystem : Vellgate::UI::Core::IUISystem {
    Vellgate::UI::Core::View* screen = nullptr;
    Engine::Event<Vellgate::UI::Core::View*> changed, popup;
    Engine::Event<> closed;
    Vellgate::UI::Core::View* currentScreen() const override { return screen; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Vellgate::UI::Core::InGameFeedbackResources feedbacks;
    Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return changed.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return popup.view(); }
    Engine::EventView<> lastPopupClosed() override { return closed.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _popupClosedEvent.view(); }
    void ShowPopup(Vellgate::UI::Core::View&) override {}
    void CloseCurrentPopup() override {}
    bool IsPopupActive() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    Engine::Event<Vellgate::UI::Core::View*> _popupClosedEvent;
};

// Plays the part of a trigger in the scene that brings its own snapshot. The value is null until a
// test sets it.
struct Trigger : IMixerSnapshotProvider {
    Vellgate::Core::Values::EventVariable<Engine::AudioMixerSnapshot*> v{nullptr};
    const Vellgate::Core::Values::IEventVariable<Engine::AudioMixerSnapshot*>& dataObject() const override { return v; }
};

TEST(StateBasedAudioDataTest, SnapshotByWorldAndZoneWithFallbacks) {
    // Only the addresses matter: the lookup has to return the very object that was put in the
    // list.
    Engine::AudioMixerSnapshot fallback, m1, m2, r1, u3, c1;
    StateBasedAudioData d;
    d._fallbackMixerSnapshot = &fallback;
    d._mainMixerSnapshots = {&m1, &m2};
    d._rooftopsMixerSnapshots = {&r1, nullptr};
    d._undergroundMixerSnapshots = {nullptr, nullptr, &u3};
    d._megacorpMixerSnapshots = {&c1};
    struct Case {
        LevelWorld world;
        LevelZone zone;
        Engine::AudioMixerSnapshot* expected;
    };
    // A single zone is a position in its world's list: Zone3 is the third entry, which finds u3 in
    // the underground list but lies past the two main ones. A combined zone or None has no
    // position and takes the fallback, while a combined world or None still reads the main list.
    const Case cases[] = {
        {LevelWorld::Main, LevelZone::Zone1, &m1},
        {LevelWorld::Main, LevelZone::Zone2, &m2},
        {LevelWorld::Main, LevelZone::Zone3, &fallback},                    // past the list
        {LevelWorld::Main, LevelZone::Zone1 | LevelZone::Zone2, &fallback}, // combined zone
        {LevelWorld::Main, LevelZone::None, &fallback},
        {LevelWorld::Rooftops, LevelZone::Zone1, &r1},
        {LevelWorld::Rooftops, LevelZone::Zone2, &fallback}, // empty entry
        {LevelWorld::Underground, LevelZone::Zone3, &u3},
        {LevelWorld::MegacorpHQ, LevelZone::Zone1, &c1},
        {LevelWorld::Main | LevelWorld::Rooftops, LevelZone::Zone2, &m2}, // other values: main list
        {LevelWorld::None, LevelZone::Zone1, &m1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.GetMixerSnapshotForWorldAndZone(c.world, c.zone), c.expected)
            << static_cast<int>(c.world) << "/" << static_cast<int>(c.zone);
}

class StateBasedAudioTest : public AudioFixture {
protected:
    // MakeSystem comes first because the system is dereferenced below, and the data is filled
    // before the audio is built from it. In the main list Zone1 gets the default snapshot, with
    // music at -3 dB, and Zone2 the lowered one, at -15 dB.
    StateBasedAudioTest() {
        MakeSystem();
        data._fallbackMixerSnapshot = &defaultSnapshot;
        data._mainMixerSnapshots = {&defaultSnapshot, &lowered};
        for (auto* list : {&data._menuAudio, &data._runAudio, &data._gameOverAudio})
            list->push_back(&Define(AudioPlayMode::Loop, &music, false, longClip.get()));
        data._ambienceMain = &Define(AudioPlayMode::Loop, &fx, false, longClip.get());
        data._ambienceRoof = &Define(AudioPlayMode::Loop, &fx, false, longClip.get());
        audio = std::make_unique<StateBasedAudio>(data, events, selector, *system, uiSystem);
    }
    ~StateBasedAudioTest() override { audio.reset(); }
    // The tests pass 31 frames, a little over half a second, by which time the mixer has arrived
    // at the new snapshot's value.
    float MusicDbAfter(int frames) {
        Frames(frames);
        return system->GetParameter("musicVolume");
    }
    // Needs at least one instance for the state; the constructor gives the menu, run and game-over
    // lists one sound each.
    IAudioInstance& StateSound(AudioAppState s) { return *audio->instancesFor(s).front(); }

    StateBasedAudioData data;
    Events events;
    UISystem uiSystem;
    std::unique_ptr<StateBasedAudio> audio;
};

TEST_F(StateBasedAudioTest, StartsWithTheMainAmbienceAndTheDefaultProvider) {
    EXPECT_EQ(selector.active, &audio->defaultProvider());
    EXPECT_EQ(audio->activeAmbience(), audio->ambienceMain());
    EXPECT_TRUE(audio->ambienceMain()->isPlaying());
    EXPECT_FLOAT_EQ(MusicDbAfter(31), -3.0f);
}

TEST_F(StateBasedAudioTest, RunToGameOverCrossFadesOverPointSixSeconds) {
    events.state.Publish(AudioAppState::Menu, AudioAppState::Run);
    // Lets the fade into the run music end, so that the next fade starts from full volume.
    Frames(60);
    events.state.Publish(AudioAppState::Run, AudioAppState::GameOver);
    auto& over = static_cast<AudioInstance&>(StateSound(AudioAppState::GameOver));
    auto& run = static_cast<AudioInstance&>(StateSound(AudioAppState::Run));
    // 0.6 s are 36 frames, so 18 frames are the middle, with both sounds at 0.5. The 20 after that
    // make 38, past the end: the run music has stopped and the game-over music is at 1.
    Frames(18);
    EXPECT_NEAR(over.source()->volume(), 0.5f, 1e-4f);
    EXPECT_NEAR(run.source()->volume(), 0.5f, 1e-4f);
    Frames(20);
    EXPECT_FALSE(run.isPlaying());
    EXPECT_NEAR(over.source()->volume(), 1.0f, 1e-4f);
}

TEST_F(StateBasedAudioTest, MixerFollowsTheZoneUnlessATriggerIsActive) {
    Level level;
    // The level reports Zone2, so the lowered snapshot applies without any zone event.
    events.started.Publish(&level); // starts in Zone2
    EXPECT_FLOAT_EQ(MusicDbAfter(31), -15.0f);
    Trigger trigger;
    trigger.v.setValue(&muted);
    selector.RegisterDataProvider(&trigger);
    level.zone.Publish(LevelZone::Zone1);
    // The default provider keeps following the zone while the trigger is in charge. That is why
    // the mixer goes straight to Zone1's -3 dB once the trigger is deregistered, with no further
    // zone event.
    EXPECT_EQ(audio->defaultProvider().dataObject().value(), &defaultSnapshot);
    // The trigger's snapshot rules: it names only Master, so Music is at its
    // own default and the zone change does not reach the mixer.
    EXPECT_FLOAT_EQ(MusicDbAfter(31), 0.0f);
    // The parameter above is Music's own level in decibels, where 0 changes nothing; the gain here
    // is what comes out after Master, and 0 is silence.
    EXPECT_EQ(Engine::AudioEngine::GainOf(&music), 0.0f);
    selector.DeregisterDataProvider(&trigger);
    EXPECT_FLOAT_EQ(MusicDbAfter(31), -3.0f);

    // Entering the menu goes back to Main/Zone1.
    level.zone.Publish(LevelZone::Zone2);
    // The zone was just moved to Zone2, so finding Zone1 afterwards shows that the menu state put
    // it back.
    events.state.Publish(AudioAppState::GameOver, AudioAppState::Menu);
    EXPECT_EQ(audio->defaultProvider().zone(), LevelZone::Zone1);
    EXPECT_FLOAT_EQ(MusicDbAfter(31), -3.0f);
}

TEST_F(StateBasedAudioTest, PopupOverTheMainScreenFadesTheAmbienceOutAndBack) {
    Vellgate::UI::Menu::MainScreen main;
    uiSystem.screen = &main;
    uiSystem.changed.Publish(&main);
    Frames(60);
    auto* ambience = static_cast<AudioInstance*>(audio->ambienceMain());
    uiSystem.popup.Publish(nullptr);
    // The active ambience is cleared at once, while its sound is still fading out; it has stopped
    // after 40 frames, past the 36 of a 0.6 s fade.
    EXPECT_EQ(audio->activeAmbience(), nullptr);
    Frames(40);
    EXPECT_FALSE(ambience->isPlaying());
    uiSystem.closed.Publish();
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_NEAR(ambience->source()->time(), 0.0f, 1e-6f); // again from the start
    // Half of the 36 frames again, now on the way up.
    Frames(18);
    EXPECT_NEAR(ambience->source()->volume(), 0.5f, 1e-4f);
}

} // namespace

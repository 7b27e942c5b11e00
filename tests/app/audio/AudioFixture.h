/*
 * Builds the stage on which the audio tests run. The constructor brings up the runtime, device and
 * engine, fills a mixer with one master and its child groups, and makes two clips. A test then
 * calls MakeSystem for an audio system, Define and Make for a sound, and Frames to let time pass.
 * Instances find the system, and the system finds the two doubles, through provider functions
 * whose shared pointers have empty deleters, so ownership stays where it was.
 */
#pragma once
// A running engine with an audio system on a scene object, the game's
// mixer layout built in code and doubles for the preferences and the
// snapshot selector.

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/IAudioPreferences.h"
#include "app/audio/IMixerSnapshotProvider.h"
#include "app/audio/IMixerSnapshotSelector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AudioTest {

using namespace Vellgate::App::Audio;

// Setters log each value in order, so a test can check what was saved and how often. Assigning
// musicValue or fxValue directly changes the stored preference without a log entry, which is how
// tests prepare a saved state.
struct Preferences : IAudioPreferences {
    bool musicValue = true, fxValue = true;
    std::vector<bool> musicSaves, fxSaves;
    bool music() const override { return musicValue; }
    void setMusic(bool v) override {
        musicValue = v;
        musicSaves.push_back(v);
    }
    bool soundEffects() const override { return fxValue; }
    void setSoundEffects(bool v) override {
        fxValue = v;
        fxSaves.push_back(v);
    }
};

// The selection rules of the data-object selector: override, else the
// last registered, else the default.
struct Selector : IMixerSnapshotSelector {
    IMixerSnapshotProvider* def = nullptr;
    IMixerSnapshotProvider* override_ = nullptr;
    std::vector<IMixerSnapshotProvider*> registered;
    IMixerSnapshotProvider* active = nullptr;
    Engine::Event<IMixerSnapshotProvider*> changed;
    // Publishes only when the choice really changes, and stores it first, so a listener that asks
    // for the active provider already gets the new one. With default A and B, C registered the
    // choice is C; when C leaves it is B, and when B leaves it is A.
    void Choose() {
        IMixerSnapshotProvider* c = override_ ? override_ : (!registered.empty() ? registered.back() : def);
        if (c == active) return;
        active = c;
        changed.Publish(c);
    }
    void SetDefaultDataProvider(IMixerSnapshotProvider* p) override {
        if (p != def) {
            def = p;
            Choose();
        }
    }
    void SetOverrideDataProvider(IMixerSnapshotProvider* p) override {
        // Null does not clear the override; that takes RemoveAsOverrideDataProvider with the
        // provider that currently holds it.
        if (p && p != override_) {
            override_ = p;
            Choose();
        }
    }
    void RemoveAsOverrideDataProvider(IMixerSnapshotProvider* p) override {
        if (p == override_) {
            override_ = nullptr;
            Choose();
        }
    }
    void RegisterDataProvider(IMixerSnapshotProvider* p) override {
        // A repeated registration is ignored and does not move the provider to the end: after A,
        // B, A the last one is still B.
        for (auto* r : registered)
            if (r == p) return;
        registered.push_back(p);
        Choose();
    }
    void DeregisterDataProvider(IMixerSnapshotProvider* p) override {
        // Comparing sizes tells whether anything was erased, so an unknown provider causes no new
        // choice.
        auto n = registered.size();
        std::erase(registered, p);
        if (n != registered.size()) Choose();
    }
    IMixerSnapshotProvider* activeDataProvider() const override { return active; }
    Engine::EventView<IMixerSnapshotProvider*> activeDataProviderChanged() override { return changed.view(); }
};

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        device = std::make_shared<Engine::NullAudioDevice>(48000, true);
        engine = std::make_unique<Engine::AudioEngine>(device);
        engine->Attach(runtime->loop());

        master.name = "Master";
        for (auto [g, n, p] : {std::tuple{&music, "Music", "musicVolume"}, std::tuple{&fx, "FX", "fxVolume"},
                               std::tuple{&ui, "UI", "uiVolume"}, std::tuple{&other, "Other", ""}}) {
            g->name = n;
            g->parent = &master;
            g->volumeParameter = p;
        }
        // The links run both ways: each group points to the mixer, and the mixer lists the groups
        // below.
        for (auto* g : {&master, &music, &fx, &ui, &other})
            g->audioMixer = &mixer;
        mixer.groups = {&master, &music, &fx, &ui, &other};
        defaultSnapshot.name = "Default";
        // Snapshot volumes are keyed by the group's path, while the tests read them back through
        // the group's volume parameter, here musicVolume.
        defaultSnapshot.volumes = {{"Master/Music", -3.0f}};
        lowered.name = "Lowered";
        lowered.volumes = {{"Master/Music", -15.0f}};
        muted.name = "Muted";
        muted.volumes = {{"Master", -80.0f}};
        mixer.snapshots = {&defaultSnapshot, &lowered, &muted};

        clip = Engine::AudioClip::FromSamples("dc", std::vector<float>(100, 0.5f), 1000);        // 0.1 s
        longClip = Engine::AudioClip::FromSamples("long", std::vector<float>(2000, 0.5f), 1000); // 2 s
    }
    ~AudioFixture() override {
        // Instances go first, while the system they may be registered with still exists. The
        // type's provider is dropped next, since it captures this fixture, and the engine goes
        // before the runtime to whose loop it was attached.
        instances.clear();
        AudioInstance::ResetTypeForTests();
        engine.reset();
        runtime.reset();
        Engine::Time::Reset();
    }

    // May be called more than once in a test: each call adds a new system and moves the pointer to
    // it. The AudioInstance provider reads that pointer when it is called, so instances then reach
    // the newest system. Initialize comes last because it needs the mixer, the snapshot and the
    // services.
    AudioSystem& MakeSystem() {
        system = Engine::SceneObject::Create("AudioSystem")->AddComponent<AudioSystem>();
        system->setAudioMixer(&mixer);
        system->setDefaultSnapshot(&defaultSnapshot);
        system->SetServiceProviders(
            [this] { return std::shared_ptr<IAudioPreferences>(&prefs, [](auto*) {}); },
            [this] { return std::shared_ptr<IMixerSnapshotSelector>(&selector, [](auto*) {}); });
        AudioInstance::InitializeType([this] { return std::shared_ptr<IAudioSystem>(system, [](auto*) {}); });
        system->Initialize();
        return *system;
    }

    // Without a clip of its own the definition gets the 0.1 s one. The vector holds pointers, so a
    // returned reference stays good when later definitions make it grow.
    AudioDefinition& Define(AudioPlayMode mode, Engine::AudioMixerGroup* group, bool allowPaused = false,
                            Engine::AudioClip* c = nullptr) {
        auto d = std::make_unique<AudioDefinition>();
        d->_playMode = mode;
        d->_outputGroup = group;
        d->_allowPlayAsPaused = allowPaused;
        d->_audioClips = {c ? c : clip.get()};
        definitions.push_back(std::move(d));
        return *definitions.back();
    }
    // The instance refers to the definition by address, so the definition has to outlive it. Those
    // from Define do, as the destructor clears the instances first.
    AudioInstance& Make(const AudioDefinition& d) {
        instances.push_back(std::make_unique<AudioInstance>(&d));
        return *instances.back();
    }
    void Frames(int n) { runtime->RunFrames(n); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Engine::NullAudioDevice> device;
    std::unique_ptr<Engine::AudioEngine> engine;
    Engine::AudioMixer mixer;
    Engine::AudioMixerGroup master, music, fx, ui, other;
    Engine::AudioMixerSnapshot defaultSnapshot, lowered, muted;
    std::shared_ptr<Engine::AudioClip> clip, longClip;
    Preferences prefs;
    Selector selector;
    // Not owned: the component belongs to its scene object.
    AudioSystem* system = nullptr;
    std::vector<std::unique_ptr<AudioDefinition>> definitions;
    std::vector<std::unique_ptr<AudioInstance>> instances;
};

} // namespace AudioTest

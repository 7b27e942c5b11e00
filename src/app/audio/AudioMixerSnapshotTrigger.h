#pragma once
// A level-chunk volume that makes its mixer snapshot the active one while
// the runner is inside: the snapshot of its world and zone from the
// background-audio data, or _overrideMixerSnapshot when the override flag is
// set. It registers with the mixer-snapshot selector on entry and
// deregisters on leave, on disable, or when the watchdog of its base sees
// the runner vanish.
//
// The data and the selector come from the class-wide providers that the
// composition root hands to InitializeType; without them the zone snapshot
// is null and registration does nothing.

#include "app/audio/IMixerSnapshotProvider.h"
#include "engine/reflect/Provider.h"
#include "run/DataObjectProviderTrigger.h"

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vellgate::App::Audio {

class IMixerSnapshotSelector;
class StateBasedAudioData;

class AudioMixerSnapshotTrigger final : public Run::DataObjectProviderTrigger<Engine::AudioMixerSnapshot*>,
                                        public IMixerSnapshotProvider {
public:
    AudioMixerSnapshotTrigger() = default;
    AudioMixerSnapshotTrigger(const AudioMixerSnapshotTrigger& other) = default;

    static void InitializeType(Engine::Provider<StateBasedAudioData> data,
                               Engine::Provider<IMixerSnapshotSelector> selector);
    static void ResetTypeForTests();

    const Core::Values::IEventVariable<Engine::AudioMixerSnapshot*>& dataObject() const override {
        return DataObjectProviderTrigger::dataObject();
    }

    // Designer setting.
    Engine::AudioMixerSnapshot* _overrideMixerSnapshot = nullptr;

protected:
    Engine::AudioMixerSnapshot* zoneSpecificDataObject() const override;
    Engine::AudioMixerSnapshot* overrideDataObject() const override { return _overrideMixerSnapshot; }
    const std::shared_ptr<Core::Logging::Log>& log() const override;
    void Register() override;
    void Deregister() override;
};

} // namespace Vellgate::App::Audio

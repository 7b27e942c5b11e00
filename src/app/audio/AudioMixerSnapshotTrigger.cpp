/*
 * Finds the mixer snapshot for a world and zone in the shared audio data, and adds or removes the
 * trigger as a data provider at the snapshot selector. Both services are reached through
 * class-wide providers, which are asked again on each call, so nothing fetched is kept between
 * calls.
 */
#include "app/audio/AudioMixerSnapshotTrigger.h"

#include "app/audio/IMixerSnapshotSelector.h"
#include "app/audio/StateBasedAudioData.h"

namespace Vellgate::App::Audio {

namespace {

struct TypeState {
    Engine::Provider<StateBasedAudioData> data;
    Engine::Provider<IMixerSnapshotSelector> selector;
};

TypeState& State() {
    static TypeState state;
    return state;
}

} // namespace

void AudioMixerSnapshotTrigger::InitializeType(Engine::Provider<StateBasedAudioData> data,
                                               Engine::Provider<IMixerSnapshotSelector> selector) {
    State() = TypeState{std::move(data), std::move(selector)};
}

void AudioMixerSnapshotTrigger::ResetTypeForTests() { State() = TypeState{}; }

// Null also when the provider answers with no data.
Engine::AudioMixerSnapshot* AudioMixerSnapshotTrigger::zoneSpecificDataObject() const {
    if (!State().data) return nullptr;
    auto data = State().data();
    return data ? data->GetMixerSnapshotForWorldAndZone(_world, _zone) : nullptr;
}

const std::shared_ptr<Core::Logging::Log>& AudioMixerSnapshotTrigger::log() const {
    static const auto log = Core::Logging::Log::Create("AudioMixerSnapshotTrigger");
    return log;
}

void AudioMixerSnapshotTrigger::Register() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->RegisterDataProvider(this);
}

// Passes the same pointer as Register, which is how the selector can tell which provider to drop.
void AudioMixerSnapshotTrigger::Deregister() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->DeregisterDataProvider(this);
}

} // namespace Vellgate::App::Audio

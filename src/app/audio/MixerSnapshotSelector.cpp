/*
 * Translates between audio's snapshot providers and a shared selector that makes the actual
 * choice. Calls that set or register providers are forwarded unchanged, while answers and change
 * events coming back pass through AsSnapshotProvider. No choice is cached here, so
 * activeDataProvider asks the shared selector each time.
 */
#include "app/audio/MixerSnapshotSelector.h"

#include "app/audio/IMixerSnapshotProvider.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::Audio {

namespace {
// The shared selector may hold providers of other types, hence the checked cast: a mismatch, like
// a null, yields null.
IMixerSnapshotProvider* AsSnapshotProvider(Core::Values::IDataObjectProvider<Engine::AudioMixerSnapshot*>* provider) {
    return dynamic_cast<IMixerSnapshotProvider*>(provider);
}
} // namespace

MixerSnapshotSelector::MixerSnapshotSelector(std::shared_ptr<SharedSelector> selector)
    : _selector(std::move(selector)) {
    // Rejecting null here lets the forwarding methods use _selector without a check.
    if (!_selector) throw Engine::ArgumentNullError("selector");
    // The handler captures this and publishes through _changed. _selectorChanged is declared after
    // _changed, so it is destroyed first.
    _selectorChanged = _selector->activeDataProviderChanged().Subscribe(
        [this](SharedSelector::Provider* provider) { _changed.Publish(AsSnapshotProvider(provider)); });
}

MixerSnapshotSelector::~MixerSnapshotSelector() = default;

void MixerSnapshotSelector::SetDefaultDataProvider(IMixerSnapshotProvider* provider) {
    _selector->SetDefaultDataProvider(provider);
}

void MixerSnapshotSelector::SetOverrideDataProvider(IMixerSnapshotProvider* provider) {
    _selector->SetOverrideDataProvider(provider);
}

void MixerSnapshotSelector::RemoveAsOverrideDataProvider(IMixerSnapshotProvider* provider) {
    _selector->RemoveAsOverrideDataProvider(provider);
}

void MixerSnapshotSelector::RegisterDataProvider(IMixerSnapshotProvider* provider) {
    _selector->RegisterDataProvider(provider);
}

void MixerSnapshotSelector::DeregisterDataProvider(IMixerSnapshotProvider* provider) {
    _selector->DeregisterDataProvider(provider);
}

IMixerSnapshotProvider* MixerSnapshotSelector::activeDataProvider() const {
    return AsSnapshotProvider(_selector->activeDataProvider());
}

void MixerSnapshotSelector::Reflect(Engine::TypeBuilder<MixerSnapshotSelector>& t) {
    t.Name("MixerSnapshotSelector").Implements<IMixerSnapshotSelector>();
}

} // namespace Vellgate::App::Audio

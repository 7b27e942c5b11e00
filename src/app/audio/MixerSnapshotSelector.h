#pragma once
// The audio side of the shared data-object selector of mixer snapshots:
// audio registers and asks in terms of its snapshot providers, the
// selector (IDataObjectSelector of mixer snapshots, shared with whatever
// else offers snapshots) decides. An active provider that is not one of
// audio's snapshot providers is reported as none.
//
// Events: activeDataProviderChanged(provider) whenever the shared
// selector's choice changes.

#include "app/audio/IMixerSnapshotSelector.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/base/Subscription.h"

#include <memory>

namespace Engine {
class AudioMixerSnapshot;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::App::Audio {

class MixerSnapshotSelector final : public IMixerSnapshotSelector {
public:
    using SharedSelector = Core::Values::IDataObjectSelector<Engine::AudioMixerSnapshot*>;

    explicit MixerSnapshotSelector(std::shared_ptr<SharedSelector> selector);
    ~MixerSnapshotSelector() override;
    MixerSnapshotSelector(const MixerSnapshotSelector&) = delete;
    MixerSnapshotSelector& operator=(const MixerSnapshotSelector&) = delete;

    void SetDefaultDataProvider(IMixerSnapshotProvider* provider) override;
    void SetOverrideDataProvider(IMixerSnapshotProvider* provider) override;
    void RemoveAsOverrideDataProvider(IMixerSnapshotProvider* provider) override;
    void RegisterDataProvider(IMixerSnapshotProvider* provider) override;
    void DeregisterDataProvider(IMixerSnapshotProvider* provider) override;
    IMixerSnapshotProvider* activeDataProvider() const override;
    Engine::EventView<IMixerSnapshotProvider*> activeDataProviderChanged() override { return _changed.view(); }

    static void Reflect(Engine::TypeBuilder<MixerSnapshotSelector>& t);

private:
    std::shared_ptr<SharedSelector> _selector;
    Engine::Event<IMixerSnapshotProvider*> _changed;
    Engine::Subscription _selectorChanged;
};

} // namespace Vellgate::App::Audio

#pragma once
// Chooses the active snapshot provider among an override, registered area
// providers (the last registered wins) and a default; the operations of the
// data-object selector of mixer snapshots that audio uses (see
// IMixerSnapshotProvider for why it is a narrow form here).
//
// Events: activeDataProviderChanged(provider) when another provider (or
// none) becomes active.

#include "engine/base/Event.h"

namespace Vellgate::App::Audio {

class IMixerSnapshotProvider;

class IMixerSnapshotSelector {
public:
    virtual ~IMixerSnapshotSelector() = default;
    virtual void SetDefaultDataProvider(IMixerSnapshotProvider* provider) = 0;
    virtual void SetOverrideDataProvider(IMixerSnapshotProvider* provider) = 0;
    virtual void RemoveAsOverrideDataProvider(IMixerSnapshotProvider* provider) = 0;
    virtual void RegisterDataProvider(IMixerSnapshotProvider* provider) = 0;
    virtual void DeregisterDataProvider(IMixerSnapshotProvider* provider) = 0;
    virtual IMixerSnapshotProvider* activeDataProvider() const = 0;
    virtual Engine::EventView<IMixerSnapshotProvider*> activeDataProviderChanged() = 0;
};

} // namespace Vellgate::App::Audio

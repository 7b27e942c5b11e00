#pragma once
// The event hub's designer data asset: the unlock that opens the hub.
//
// Content form: {"_serviceUnlockAsset": {"$asset": "Economy/Unlocks/..."}}.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class UnlockAsset;
}

namespace Vellgate::LiveOps::Events {

class EventHubData {
public:
    Economy::UnlockAsset* serviceUnlockAsset() const { return _serviceUnlockAsset; }

    static void Reflect(Engine::TypeBuilder<EventHubData>& t);

    Economy::UnlockAsset* _serviceUnlockAsset = nullptr;
};

} // namespace Vellgate::LiveOps::Events

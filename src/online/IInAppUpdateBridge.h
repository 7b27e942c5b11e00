#pragma once
// The platform's side of the in-app update check: every CheckForUpdate is
// answered by raising onUpdateAvailableResult once with the status, or
// not at all when the platform has no answer.

#include "engine/base/Event.h"
#include "online/InAppUpdateAvailability.h"

namespace Vellgate::Online {

class IInAppUpdateBridge {
public:
    virtual ~IInAppUpdateBridge() = default;
    virtual void CheckForUpdate() = 0;
    virtual Engine::EventView<InAppUpdateAvailability> onUpdateAvailableResult() = 0;
};

} // namespace Vellgate::Online

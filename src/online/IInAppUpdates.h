#pragma once
// Whether the store has a newer version of the app, as an observable
// status that starts Unknown and changes only when the platform answers.

#include "core/values/IEventVariable.h"
#include "online/InAppUpdateAvailability.h"

namespace Vellgate::Online {

class IInAppUpdates {
public:
    virtual ~IInAppUpdates() = default;
    virtual const Core::Values::IEventVariable<InAppUpdateAvailability>& updateStatus() const = 0;
    virtual void CheckForUpdate() = 0;
};

} // namespace Vellgate::Online

#pragma once
// The time source of the wrappers that stamp or compare times (vault state
// changes, the daily seconds in runs). The composition root installs the
// game's time provider once; the wrappers fetch it on first need. Without
// one they fail with InvalidOperationError "No time provider installed for
// the save wrappers", as a service asked for before it can exist does.

#include "engine/base/DateTime.h"

#include <functional>
#include <memory>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Persistence::Save {

class SaveTime {
public:
    using Provider = std::function<std::shared_ptr<Online::IDateTimeProvider>()>;

    static void InitializeType(Provider provider);
    static Engine::DateTime UtcNow();
    static void ResetTypeForTests();
};

} // namespace Vellgate::Persistence::Save

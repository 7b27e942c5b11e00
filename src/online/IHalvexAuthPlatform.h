#pragma once
// A login platform a caller may register with the account client: its
// credentials (none while the player is not logged in there), a signature
// that changes when the login changes, and a routine that refreshes it.

#include "engine/base/OrderedMap.h"
#include "engine/routines/RoutineHandle.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

class IHalvexAuthPlatform {
public:
    virtual ~IHalvexAuthPlatform() = default;
    virtual std::string name() const = 0;
    virtual std::optional<Engine::OrderedMap<std::string, std::string>> values() const = 0;
    virtual std::string signature() const = 0;
    virtual Engine::RoutineHandle Update() = 0;
};

} // namespace Vellgate::Online

#pragma once
// The player's backend account: the account tag (which names the folder of
// the user-data file; the save game reads it once at construction, so a
// later login does not move the files), the access token, the state, an
// authentication routine and the invalidation of a rejected token.

#include "engine/routines/RoutineHandle.h"
#include "online/Error.h"
#include "online/HalvexAuthState.h"

#include <functional>
#include <optional>
#include <string>

namespace Vellgate::Online {

using AuthenticateCompleteHandler = std::function<void(bool success, const std::optional<Error>& error)>;

class IHalvexAuth {
public:
    virtual ~IHalvexAuth() = default;
    // The account tag; empty when the player has no account.
    virtual std::optional<std::string> halvexTag() const = 0;
    virtual std::optional<std::string> accessToken() const = 0;
    virtual HalvexAuthState state() = 0;
    virtual Engine::RoutineHandle Authenticate(AuthenticateCompleteHandler completeHandler) = 0;
    virtual void Invalidate() = 0;
};

} // namespace Vellgate::Online

#pragma once
// The player's backend account as the save game sees it: the account tag,
// which names the folder of the user-data file. The save game reads it
// once at construction; a later login does not move the files.

#include <optional>
#include <string>

namespace Vellgate::Online {

class IHalvexAuth {
public:
    virtual ~IHalvexAuth() = default;
    // The account tag; empty when the player has no account.
    virtual std::optional<std::string> halvexTag() const = 0;
};

} // namespace Vellgate::Online

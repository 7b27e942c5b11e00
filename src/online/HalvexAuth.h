#pragma once
// The player's backend account. Least form: there is no login yet, so the
// player has no account tag; it keeps the base address the bindings chose
// (already checked against the backend's hosts) for the login to use.
//
// Fails: an empty base address throws ArgumentError("baseAddress").

#include "online/IHalvexAuth.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class HalvexAuth : public IHalvexAuth {
public:
    explicit HalvexAuth(std::string baseAddress);

    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    const std::string& baseAddress() const { return _baseAddress; }

    static void Reflect(Engine::TypeBuilder<HalvexAuth>& t);

private:
    std::string _baseAddress;
};

} // namespace Vellgate::Online

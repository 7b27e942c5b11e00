#include "online/HalvexAuth.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

HalvexAuth::HalvexAuth(std::string baseAddress) : _baseAddress(std::move(baseAddress)) {
    if (_baseAddress.empty()) throw Engine::ArgumentError("A base address is required.", "baseAddress");
}

void HalvexAuth::Reflect(Engine::TypeBuilder<HalvexAuth>& t) {
    t.Name("HalvexAuth").Implements<IHalvexAuth>().Constructor<std::string>({"baseAddress"});
}

} // namespace Vellgate::Online

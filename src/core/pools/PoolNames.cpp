#include "core/pools/PoolNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vellgate::Core::Pools {

std::string PoolNames::ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Namespaces only, not a template's arguments: cut at the last "::"
    // before the first '<'.
    const auto angle = name.find('<');
    const auto colon = name.rfind("::", angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace Vellgate::Core::Pools

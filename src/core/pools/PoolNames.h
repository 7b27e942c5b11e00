#pragma once
// Readable type names for pool containers and log tags: the class name
// without its namespaces ("CoinPickup").

#include <string>
#include <typeinfo>

namespace Vellgate::Core::Pools {

class PoolNames {
public:
    static std::string ShortTypeName(const std::type_info& type);
};

} // namespace Vellgate::Core::Pools

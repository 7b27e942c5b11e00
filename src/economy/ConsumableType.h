/*
 * Defines the consumable kinds and registers a name for each one. Because data stores the name,
 * renaming a registered string breaks existing data, while the numbers matter only to code.
 */
#pragma once
// What a consumable catalogue item gives. Stored by name.

#include <cstdint>

namespace Vellgate::Economy {

enum class ConsumableType : std::int32_t {
    Shield = 0,
    RedToken = 1,
    BlueToken = 2,
    Coin = 3,
    Key = 4,
    Boost = 5,
};

// Being a template on the builder, this needs no reflection header here.
template <class Builder>
void ReflectConsumableType(Builder& t) {
    t.Name("ConsumableType")
        .Value("Shield", ConsumableType::Shield)
        .Value("RedToken", ConsumableType::RedToken)
        .Value("BlueToken", ConsumableType::BlueToken)
        .Value("Coin", ConsumableType::Coin)
        .Value("Key", ConsumableType::Key)
        .Value("Boost", ConsumableType::Boost);
}

} // namespace Vellgate::Economy

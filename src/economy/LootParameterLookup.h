#pragma once
// Turns stored loot identifiers back into kinds: every kind that can
// appear in a stored reward is listed; the table is built on first use,
// a later kind with the same identifier winning, missing entries skipped.
//
// Fails: LookUp with an unknown identifier is ArgumentOutOfRangeError
// naming the identifier; readers of stored rewards use TryGet, which
// answers null.

#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class LootParameters;

class LootParameterLookup {
public:
    std::vector<LootParameters*> _lootParameters;

    const Engine::OrderedMap<std::string, LootParameters*>& lootParamLookup();
    LootParameters& LookUp(std::string_view id);
    LootParameters* TryGet(std::string_view id);

    static void Reflect(Engine::TypeBuilder<LootParameterLookup>& t);

private:
    Engine::OrderedMap<std::string, LootParameters*> _lootParamLookup;
    bool _built = false;
};

} // namespace Vellgate::Economy

#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// Ready-made reward cards of the development tools. Nothing in the game
// reads them.
#include "economy/Loot.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class CardsDebugResources {
public:
    Economy::Loot _tokenCard;
    Economy::Loot _currencyCard;
    std::vector<Economy::Loot> _testRewards;

    const Economy::Loot& tokenCard() const { return _tokenCard; }
    const Economy::Loot& currencyCard() const { return _currencyCard; }
    const std::vector<Economy::Loot>& testRewards() const { return _testRewards; }

    static void Reflect(Engine::TypeBuilder<CardsDebugResources>& t);
};

} // namespace Vellgate::Debug

#endif

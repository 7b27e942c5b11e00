/*
 * Takes effects out of the active list and describes the service's two interfaces to reflection.
 */
#include "crew/BonusEffectService.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Crew {

void BonusEffectService::DeactivateEffect(const IBonusEffect& effect) {
    const auto found = std::find(_activeBonusEffects.begin(), _activeBonusEffects.end(), &effect);
    // Erases one entry at most, so an effect activated twice stays listed once.
    if (found != _activeBonusEffects.end()) _activeBonusEffects.erase(found);
}

void BonusEffectService::Reflect(Engine::TypeBuilder<BonusEffectService>& t) {
    t.Name("BonusEffectService").Implements<IBonusEffectService>().Implements<IBonusEffectAdminService>();
}

} // namespace Vellgate::Crew

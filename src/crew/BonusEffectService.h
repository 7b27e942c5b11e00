#pragma once
// The bonus-effect service, one object behind both its interfaces: the
// switched-on effects in activation order (each owned by the toggle of the
// talent or perk that built it). Starts empty; the list is never cleared.

#include "crew/IBonusEffectAdminService.h"
#include "crew/IBonusEffectService.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class BonusEffectService final : public IBonusEffectService, public IBonusEffectAdminService {
public:
    const std::vector<const IBonusEffect*>& ActiveBonusEffects() const override { return _activeBonusEffects; }
    void ActivateEffect(const IBonusEffect& effect) override { _activeBonusEffects.push_back(&effect); }
    void DeactivateEffect(const IBonusEffect& effect) override;

    static void Reflect(Engine::TypeBuilder<BonusEffectService>& t);

private:
    std::vector<const IBonusEffect*> _activeBonusEffects;
};

} // namespace Vellgate::Crew

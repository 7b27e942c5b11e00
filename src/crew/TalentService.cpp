#include "crew/TalentService.h"

#include "crew/IBonusEffectAdminService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

TalentService::TalentService(std::shared_ptr<IBonusEffectAdminService> bonusEffects)
    : _bonusEffects(std::move(bonusEffects)) {
    if (!_bonusEffects) throw Engine::ArgumentNullError("bonusEffects");
}

void TalentService::Reflect(Engine::TypeBuilder<TalentService>& t) {
    t.Name("TalentService")
        .Implements<ITalentService>()
        .Constructor<std::shared_ptr<IBonusEffectAdminService>>({"bonusEffects"})
        .Method("Initialize", &TalentService::Initialize);
}

} // namespace Vellgate::Crew

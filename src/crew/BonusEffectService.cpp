#include "crew/BonusEffectService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

void BonusEffectService::Reflect(Engine::TypeBuilder<BonusEffectService>& t) { t.Name("BonusEffectService").Implements<IBonusEffectService>().Implements<IBonusEffectAdminService>(); }

} // namespace Vellgate::Crew

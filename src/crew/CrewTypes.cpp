#include "crew/CrewTypes.h"

#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterSkinUnlockType.h"
#include "crew/RobotParameters.h"
#include "crew/RobotService.h"
#include "crew/TalentService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

void RegisterCrewTypes(Engine::TypeRegistry& registry) {
    registry.Register<CharacterParameters>();
    registry.Register<CharacterSkinUnlockType>([](auto& t) { ReflectCharacterSkinUnlockType(t); });
    registry.Register<CharacterSkinParameters>();
    registry.Register<BonusEffectService>();
    registry.Register<TalentService>();
    registry.Register<CharacterDataService>();
    registry.Register<RobotParameters>();
    registry.Register<RobotService>();
}

} // namespace Vellgate::Crew

#include "crew/CrewTypes.h"

#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterSkinUnlockType.h"
#include "crew/CharacterUnlockOrigin.h"
#include "crew/ICrewAnalytics.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/RobotService.h"
#include "crew/TalentService.h"
#include "crew/abilities/Ability.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/NoAbility.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ColorAffinity.h"

namespace Vellgate::Crew {

void RegisterCrewTypes(Engine::TypeRegistry& registry) {
    // CharacterParameters names the economy's reward kinds: the economy's
    // registration registers it.
    registry.Register<CharacterUnlockOrigin>([](auto& t) { ReflectCharacterUnlockOrigin(t); });
    registry.Register<CharacterParameterStore>();
    registry.Register<CharacterSkinUnlockType>([](auto& t) { ReflectCharacterSkinUnlockType(t); });
    registry.Register<CharacterSkinParameters>();
    registry.Register<CharacterEvolutionLevel>();
    registry.Register<CharacterEvolution>();
    registry.Register<CharacterEvolutions>();
    registry.Register<RobotEvolutionLevel>();
    registry.Register<RobotEvolution>();
    registry.Register<RobotEvolutions>();
    registry.Register<Abilities::Ability>();
    registry.Register<Abilities::NoAbility>();
    registry.Register<Abilities::ExtraColorAbility>();
    registry.Register<Abilities::EffectiveAbilityParameters>();
    registry.Register<ICrewAnalytics>([](auto& t) { t.Name("ICrewAnalytics"); });
    registry.Register<BonusEffectService>();
    registry.Register<TalentService>();
    registry.Register<CharacterDataService>();
    registry.Register<RobotParameters>();
    registry.Register<RobotService>();
}

} // namespace Vellgate::Crew

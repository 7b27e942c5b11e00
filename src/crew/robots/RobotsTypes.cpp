/*
 * Makes the robot module known to the engine in two separate steps: data assets, the store and the
 * service go to the type registry, and scene components go to the component factory. The two
 * functions share no state.
 */
#include "crew/robots/RobotsTypes.h"

#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/robots/RobotModel.h"
#include "crew/robots/RobotParameterStore.h"
#include "crew/robots/RobotService.h"
#include "economy/RobotBlueprintParameters.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "hideout/ColorAffinity.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Crew::Robots {

void RegisterRobotsTypes(Engine::TypeRegistry& registry) {
    // The colours name their celebration flows, which sit above the hideout.
    registry.Register<Hideout::ColorAffinity>();
    registry.Register<RobotSharedParameters>();
    registry.Register<RobotParameters>();
    registry.Register<RobotCelebrationData>();
    // The store's Reflect exposes lists of RobotParameters and RobotCelebrationData, both
    // registered just above.
    registry.Register<RobotParameterStore>();
    // RobotService's Reflect declares that it implements IRobotService.
    registry.Register<RobotService>();
    registry.Register<RobotModelPreset>();
    registry.Register<ModelTemplateCollection>();
    registry.Register<RobotModelData>();
    registry.Register<RobotModelDataSet>();
    // The shapes list their spawners by this base: its bases make it a component kind.
    registry.Register<AbstractModelSpawnPoint>();
}

// AbstractModelSpawnPoint is absent from this list: it is registered only as a type, in
// RegisterRobotsTypes.
void RegisterRobotsComponents(Engine::ComponentFactory& components) {
    components.Register<RobotUIAnimation>();
    components.Register<ModelPart>();
    components.Register<LocomotionModelPart>();
    components.Register<ModelSpawner>();
    components.Register<ModelCollectionSpawner>();
    components.Register<ModelShape>();
    components.Register<ModelBase>();
}

} // namespace Vellgate::Crew::Robots

/*
 * Calls each subsystem's registration function in turn and keeps no state of its own: one function
 * fills the type registry, one mainly the component factory, and a third runs both in that order.
 */
#include "run/RunContentTypes.h"

#include "core/CoreTypes.h"
#include "crew/CrewTypes.h"
#include "economy/EconomyTypes.h"
#include "engine/animation/AnimationContentTypes.h"
#include "engine/physics/PhysicsContentTypes.h"
#include "engine/render/RenderContentTypes.h"
#include "interactables/InteractablesTypes.h"
#include "level/LevelTypes.h"
#include "localization/LocalizationTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "persistence/PersistenceTypes.h"
#include "rendering/RenderingTypes.h"
#include "run/RunTypes.h"

namespace Vellgate::Run {

// This half leaves out the engine's physics, animation and render content types: their
// registration needs the component factory too, so it happens in RegisterRunContentComponents.
void RegisterRunContentTypes(Engine::TypeRegistry& registry) {
    Core::RegisterCoreTypes(registry);
    Persistence::RegisterPersistenceTypes(registry);
    Interactables::RegisterInteractablesTypes(registry);
    Level::RegisterLevelTypes(registry);
    Crew::RegisterCrewTypes(registry);
    Localization::RegisterLocalizationTypes(registry);
    Onboarding::RegisterOnboardingTypes(registry);
    Economy::RegisterEconomyTypes(registry);
    Rendering::RegisterRenderingTypes(registry);
    RegisterRunTypes(registry);
}

void RegisterRunContentComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    Engine::PhysicsContentTypes::Register(registry, components);
    Engine::AnimationContentTypes::Register(registry, components);
    Engine::RenderContentTypes::Register(registry, components);
    Interactables::RegisterInteractablesComponents(registry, components);
    Level::RegisterLevelComponents(registry, components);
    Rendering::RegisterRenderingComponents(components);
    RegisterRunComponents(components);
}

// Types go first, so the registry is already filled when the component step hands it on to the
// engine, interactables and level functions. A caller that runs the two halves itself gets the
// same result by keeping this order.
void RegisterRunContent(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    RegisterRunContentTypes(registry);
    RegisterRunContentComponents(registry, components);
}

} // namespace Vellgate::Run

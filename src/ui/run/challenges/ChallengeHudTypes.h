#pragma once
// Registers the challenge HUD's types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Run::Challenges {

void RegisterChallengeHudTypes(Engine::TypeRegistry& registry);
void RegisterChallengeHudComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Run::Challenges

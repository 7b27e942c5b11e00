#pragma once
// Registration of the room presentations that read the hideout's services.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Hideout::Presentation {

void RegisterHideoutPresentationTypes(Engine::TypeRegistry& registry);
void RegisterHideoutPresentationComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Hideout::Presentation

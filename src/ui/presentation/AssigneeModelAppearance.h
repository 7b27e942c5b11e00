#pragma once
// Switches an assignee model's look on its renderers: the main, the
// transparent and the alternative groups each get the look's material as
// their shared material (normal: the presentation's default material and
// the materials asset's default transparent and alternative ones). A group
// whose material is missing keeps what it has; within a group the renderers
// change in order up to the first missing one.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class IAssigneePresentation;

class AssigneeModelAppearance : public Engine::Behaviour {
public:
    std::vector<Engine::MeshRenderer*> _renderers;
    std::vector<Engine::MeshRenderer*> _transparentRenderers;
    std::vector<Engine::MeshRenderer*> _alternativeRenderers;

    void SetAppearance(const IAssigneePresentation& presentation, AssigneeUIAppearanceState appearanceState);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeModelAppearance>& t);

private:
    static void SetGroup(const std::vector<Engine::MeshRenderer*>& renderers,
                         const std::shared_ptr<Engine::Material>& material);
};

} // namespace Vellgate::UI::Presentation

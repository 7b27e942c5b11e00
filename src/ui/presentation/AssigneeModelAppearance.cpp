/*
 * Maps an appearance state to three materials and hands each to its renderer group through
 * SetGroup. The main, transparent and alternative groups are handled independently, so a material
 * missing for one does not stop the others. Nothing is remembered between calls: each one assigns
 * the materials again.
 */
#include "ui/presentation/AssigneeModelAppearance.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "ui/presentation/AssigneeMaterials.h"
#include "ui/presentation/IAssigneePresentation.h"

namespace Vellgate::UI::Presentation {

// A null material leaves the group untouched, so after a change of look such a group still shows
// the previous look's material.
void AssigneeModelAppearance::SetGroup(const std::vector<Engine::MeshRenderer*>& renderers,
                                       const std::shared_ptr<Engine::Material>& material) {
    if (!material) return;
    for (Engine::MeshRenderer* renderer : renderers) {
        if (!renderer) return;
        // The renderers share this one material object; no copy is made for each of them.
        renderer->setSharedMaterial(material);
    }
}

void AssigneeModelAppearance::SetAppearance(const IAssigneePresentation& presentation,
                                            AssigneeUIAppearanceState appearanceState) {
    // An empty record replaces a missing materials asset, so the accessors below yield null and
    // SetGroup skips those groups.
    static const AssigneeMaterials none;
    const AssigneeMaterials& m = presentation.assigneeMaterials() ? *presentation.assigneeMaterials() : none;
    switch (appearanceState) {
    case AssigneeUIAppearanceState::Unavailable:
        SetGroup(_renderers, m.unavailableModelMaterial());
        SetGroup(_transparentRenderers, m.unavailableModelTransparentMaterial());
        SetGroup(_alternativeRenderers, m.unavailableModelAlternativeMaterial());
        break;
    case AssigneeUIAppearanceState::Locked:
        SetGroup(_renderers, m.lockedModelMaterial());
        SetGroup(_transparentRenderers, m.lockedModelTransparentMaterial());
        SetGroup(_alternativeRenderers, m.lockedModelAlternativeMaterial());
        break;
    // Takes Normal and any value without a case of its own. The main material comes from the
    // presentation itself, so this look can still set the main group without a materials asset.
    default:
        SetGroup(_renderers, presentation.defaultMaterial());
        SetGroup(_transparentRenderers, m.defaultModelTransparentMaterial());
        SetGroup(_alternativeRenderers, m.defaultModelAlternativeMaterial());
        break;
    }
}

void AssigneeModelAppearance::OnCloned(const Engine::CloneMap& map) {
    // Loops by reference to the vectors and their elements, so the mapped pointers are written
    // back in place.
    for (auto* group : {&_renderers, &_transparentRenderers, &_alternativeRenderers})
        for (Engine::MeshRenderer*& renderer : *group)
            renderer = map.Map(renderer);
}

void AssigneeModelAppearance::Reflect(Engine::TypeBuilder<AssigneeModelAppearance>& t) {
    t.Name("AssigneeModelAppearance")
        .Base<Engine::Behaviour>()
        .Field("_renderers", &AssigneeModelAppearance::_renderers)
        .Field("_transparentRenderers", &AssigneeModelAppearance::_transparentRenderers)
        .Field("_alternativeRenderers", &AssigneeModelAppearance::_alternativeRenderers);
}

} // namespace Vellgate::UI::Presentation

/*
 * Chooses a source material for the image from state and thumbnail flag, and gives the image a
 * copy of it. The source's address is remembered, so repeated calls with the same choice keep the
 * existing copy.
 */
#include "ui/presentation/AssigneeRenderTextureAppearance.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "rendering/cameras/MaterialTimeOffset.h"
#include "ui/presentation/AssigneeMaterials.h"
#include "ui/presentation/IAssigneePresentation.h"

namespace Vellgate::UI::Presentation {

void AssigneeRenderTextureAppearance::SetAppearance(const IAssigneePresentation& presentation,
                                                    AssigneeUIAppearanceState appearanceState, bool thumbnail) {
    static const AssigneeMaterials none;
    const AssigneeMaterials& m = presentation.assigneeMaterials() ? *presentation.assigneeMaterials() : none;
    // Points at the chosen shared pointer and avoids copying it; Normal, or any other state not
    // tested below, keeps the default material.
    const std::shared_ptr<Engine::Material>* chosen = &_defaultMaterial;
    if (appearanceState == AssigneeUIAppearanceState::Unavailable)
        chosen = thumbnail ? &m.unavailableRenderTextureThumbnailMaterial() : &m.unavailableRenderTextureMaterial();
    else if (appearanceState == AssigneeUIAppearanceState::Locked)
        chosen = thumbnail ? &m.lockedRenderTextureThumbnailMaterial() : &m.lockedRenderTextureMaterial();
    // Compares the source material, not the copy, whose address always differs from it. A null
    // choice after a real one drops the copy and hands the image a null material.
    if (chosen->get() != _lastUsedMaterial) {
        _lastUsedMaterialInstance.reset();
        _lastUsedMaterial = chosen->get();
        if (*chosen) _lastUsedMaterialInstance = std::make_shared<Engine::Material>(**chosen);
        if (_image) _image->setMaterial(_lastUsedMaterialInstance);
    }
    if (_timeOffset) _timeOffset->RandomizeTime();
}

void AssigneeRenderTextureAppearance::OnCloned(const Engine::CloneMap& map) {
    _image = map.Map(_image);
    _timeOffset = map.Map(_timeOffset);
    // Forgets the source's choice, so the clone's next SetAppearance with a material builds its
    // own copy and does not share one.
    _lastUsedMaterial = nullptr;
    _lastUsedMaterialInstance.reset();
}

void AssigneeRenderTextureAppearance::Reflect(Engine::TypeBuilder<AssigneeRenderTextureAppearance>& t) {
    t.Name("AssigneeRenderTextureAppearance")
        .Base<Engine::Behaviour>()
        .Field("_image", &AssigneeRenderTextureAppearance::_image)
        .Field("_defaultMaterial", &AssigneeRenderTextureAppearance::_defaultMaterial)
        .Field("_timeOffset", &AssigneeRenderTextureAppearance::_timeOffset);
}

} // namespace Vellgate::UI::Presentation

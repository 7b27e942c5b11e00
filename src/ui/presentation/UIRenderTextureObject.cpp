/*
 * Gives the image beside it a model on enabling and sets that model's idle behaviour again at each
 * later enabling.
 */
#include "ui/presentation/UIRenderTextureObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/presentation/RenderTextureImage.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::UI::Presentation {

void UIRenderTextureObject::OnEnable() {
    if (!_templateTransformSetup.modelTemplate) return;
    // Without a RenderTextureImage on this object the handle stays unassigned, so the next
    // enabling tries again.
    if (!_character.assigned())
        if (auto* image = GetComponent<RenderTextureImage>())
            _character = image->InstantiateAndAddObject(_templateTransformSetup);
    Engine::SceneObject* character = _character.get();
    if (!character) return;
    if (auto* model = character->GetComponent<UIAnimatable>()) {
        model->PlaySteadyIdleAnimation();
        model->setAllowFreeIdles(_allowFreeAnimations);
    }
}

void UIRenderTextureObject::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // A handle copied from the source would name the source's model, and OnEnable would then make
    // none; cleared, it lets the clone instantiate its own.
    _character = nullptr;
}

void UIRenderTextureObject::Reflect(Engine::TypeBuilder<UIRenderTextureObject>& t) {
    t.Name("UIRenderTextureObject")
        .Base<Engine::Behaviour>()
        .Field("_templateTransformSetup", &UIRenderTextureObject::_templateTransformSetup)
        .Field("_allowFreeAnimations", &UIRenderTextureObject::_allowFreeAnimations);
}

} // namespace Vellgate::UI::Presentation

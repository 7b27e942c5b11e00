/*
 * Finds the material behind a graphic and animates one colour property of it. The initial value
 * and the tween both go through MaterialOf and the same property id. Both accept a null material,
 * so UITween::Animate needs no special case for it.
 */
#include "ui/core/tweens/UIOverlayColorTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "ui/core/tweens/CurveTween.h"

namespace Vellgate::UI::Core::Tweens {

namespace {

// Null for a graphic that is not an Image, as well as for an Image that has no material.
std::shared_ptr<Engine::Material> MaterialOf(Engine::Graphic& target) {
    auto* image = dynamic_cast<Engine::Image*>(&target);
    return image ? image->material() : nullptr;
}

} // namespace

int UIOverlayColorTween::OverlayColorId() {
    // A function-local static: the lookup happens at the first call, not during static
    // initialisation.
    static const int id = Engine::Shader::PropertyToID(OverlayColorProperty);
    return id;
}

void UIOverlayColorTween::ApplyInitialValue(Engine::Graphic& target, const Engine::Color& value) const {
    if (const auto material = MaterialOf(target)) material->SetColor(OverlayColorId(), value);
}

std::shared_ptr<Engine::Tween> UIOverlayColorTween::DoAnimate(Engine::TweenManager& tweens,
                                                              Engine::Graphic& target) const {
    // The material is held weakly: one dropped mid-flash is no longer written.
    std::weak_ptr<Engine::Material> material = MaterialOf(target);
    const int id = OverlayColorId();
    return CurveTween<Engine::Color>(
        tweens,
        [material, id] {
            // The lock keeps the material alive for this one read. An empty or expired pointer
            // gives null, and Clear then stands in for the colour.
            const auto m = material.lock();
            return m ? m->GetColor(id) : Engine::Color::Clear;
        },
        [material, id](Engine::Color c) {
            if (const auto m = material.lock()) m->SetColor(id, c);
        },
        _targetValue, Duration(), _animationCurve,
        [](Engine::Color a, Engine::Color b, float t) { return Engine::LerpUnclamped(a, b, t); });
}

void UIOverlayColorTween::Reflect(Engine::TypeBuilder<UIOverlayColorTween>& t) {
    t.Name("UIOverlayColorTween").Base<UIGraphicTween>();
}

} // namespace Vellgate::UI::Core::Tweens

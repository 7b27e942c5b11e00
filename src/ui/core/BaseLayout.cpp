#include "ui/core/BaseLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vellgate::UI::Core {

BaseLayout::BaseLayout(const BaseLayout& other)
    : Engine::Behaviour(other), mode(other.mode), _showUpdateWarning(other._showUpdateWarning),
      _setSizeToContent(other._setSizeToContent), _reverse(other._reverse) {}

Engine::RectTransform& BaseLayout::rect() {
    if (!_rect) _rect = Engine::RectTransform::Of(sceneObject());
    return *_rect;
}

void BaseLayout::SetAnchoredPosition(Engine::RectTransform& rect, Engine::Vector2 position) {
    const Engine::Vector2 current = rect.anchoredPosition();
    if (std::fabs(current.x - position.x) >= 0.01f || std::fabs(current.y - position.y) >= 0.01f)
        rect.setAnchoredPosition(position);
}

void BaseLayout::OnEnable() {
    if (mode == AlignMode::WhenEnabled) Align_Internal();
}

void BaseLayout::Start() {
    if (mode != AlignMode::Off) Align_Internal();
}

void BaseLayout::Update() {
    if (mode == AlignMode::EveryFrame) Align_Internal();
}

void BaseLayout::LateUpdate() {
    if (mode == AlignMode::EveryLateFrame) Align_Internal();
}

void BaseLayout::Reflect(Engine::TypeBuilder<BaseLayout>& t) {
    t.Name("BaseLayout")
        .Base<Engine::Behaviour>()
        .Field("mode", &BaseLayout::mode)
        .Field("_showUpdateWarning", &BaseLayout::_showUpdateWarning)
        .Field("_setSizeToContent", &BaseLayout::_setSizeToContent)
        .Field("_reverse", &BaseLayout::_reverse);
}

} // namespace Vellgate::UI::Core

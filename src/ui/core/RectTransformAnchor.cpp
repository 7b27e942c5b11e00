/*
 * Lays one element over another by centring its anchors and pivot, copying the target's size and
 * then working out the position. The three frame callbacks act only in their own mode and, like
 * Align, end in Align_Internal.
 */
#include "ui/core/RectTransformAnchor.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

void RectTransformAnchor::OnEnable() {
    if (mode == AlignMode::WhenEnabled) Align_Internal();
}

void RectTransformAnchor::Update() {
    if (mode == AlignMode::EveryFrame) Align_Internal();
}

void RectTransformAnchor::LateUpdate() {
    if (mode == AlignMode::EveryLateFrame) Align_Internal();
}

void RectTransformAnchor::Align(bool once) {
    Align_Internal();
    if (once || mode == AlignMode::EveryFrame || mode == AlignMode::EveryLateFrame) return;
    // The target may still be settling this frame (a layout placing it
    // later); a second pass next frame catches its final place.
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([self = Engine::Handle<RectTransformAnchor>(this)] {
        // The handle yields null once the anchor is gone, so the delayed pass does not touch a
        // destroyed one.
        if (RectTransformAnchor* anchor = self.get()) anchor->Align_Internal();
    });
}

void RectTransformAnchor::Align_Internal() {
    if (!_target) return;
    // The copy constructor leaves _rect out, so a clone looks up its own element here instead of
    // moving the original's.
    if (!_rect) _rect = Engine::RectTransform::Of(sceneObject());
    if (!_rect) return;
    _rect->setAnchorMin({0.5f, 0.5f});
    _rect->setAnchorMax({0.5f, 0.5f});
    const Engine::Rect target = _target->rect();
    _rect->SetSizeWithCurrentAnchors(0, target.width);
    _rect->SetSizeWithCurrentAnchors(1, target.height);
    _rect->setPivot({0.5f, 0.5f});
    // Comes last, since the calculation reads the size, pivot and anchored position that the
    // element has by now.
    _rect->setAnchoredPosition(CalculateAnchorPoint(*_target, *_rect));
}

Engine::Vector2 RectTransformAnchor::CalculateAnchorPoint(const Engine::RectTransform& from,
                                                          const Engine::RectTransform& to) {
    auto pivotOffset = [](const Engine::RectTransform& rt) {
        const Engine::Rect r = rt.rect();
        return Engine::Vector2(r.xMin() + r.width * rt.pivot().x, r.yMin() + r.height * rt.pivot().y);
    };
    // Without a camera a screen point is the world point of an overlay.
    const Engine::Vector3 world = from.position();
    const Engine::Vector2 p = Engine::Vector2(world.x, world.y) + pivotOffset(from);
    // The local point is how far the target lies from the element's present place, so it is added
    // to the present anchored position: 10 with a local x of 30 and no pivot offsets gives 40.
    const Engine::Vector3 local = to.InverseTransformPoint(Engine::Vector3(p.x, p.y, world.z));
    return to.anchoredPosition() + Engine::Vector2(local.x, local.y) - pivotOffset(to);
}

void RectTransformAnchor::Reflect(Engine::TypeBuilder<RectTransformAnchor>& t) {
    t.Name("RectTransformAnchor")
        .Base<Engine::Behaviour>()
        .Field("_target", &RectTransformAnchor::_target)
        .Field("mode", &RectTransformAnchor::mode);
}

} // namespace Vellgate::UI::Core

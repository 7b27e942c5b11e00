/*
 * Turns pointer events into taps and holds through one optional start time. OnPointerDown sets it,
 * and whichever of release, timeout or forwarded drag comes first clears it, so a press raises at
 * most one of the two events.
 */
#include "ui/core/TapOrHoldButton.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellgate::UI::Core {

void TapOrHoldButton::Awake() {
    Engine::Transform* parent = transform()->parent();
    // The search starts at the parent, so a scroll view on the button's own object is not
    // considered.
    _scrollRectParent = parent ? parent->sceneObject()->GetComponentInParent<Engine::ScrollRect>(true) : nullptr;
}

void TapOrHoldButton::OnPointerDown(Engine::PointerEventData&) { _holdStart = Engine::Time::timeAsDouble(); }

void TapOrHoldButton::Update() {
    // The comparison is strict: with a threshold of 0.2 and a press at 10.0, a frame at 10.1 does
    // nothing and one at 10.3 raises the hold.
    if (_holdStart && Engine::Time::timeAsDouble() - *_holdStart > _tapThreshold) {
        _holdStart.reset();
        Raise(_onHold);
    }
}

void TapOrHoldButton::OnPointerUp(Engine::PointerEventData&) {
    // An empty start means a hold or a drag has already used up this press.
    if (!_holdStart) return;
    _holdStart.reset();
    Raise(_onTap);
}

void TapOrHoldButton::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Without a scroll view above, the press stays pending and can still end as a tap or hold.
    if (!_scrollRectParent) return;
    _scrollRectParent->OnBeginDrag(eventData);
    _holdStart.reset();
}

void TapOrHoldButton::OnDrag(Engine::PointerEventData& eventData) {
    if (_scrollRectParent) _scrollRectParent->OnDrag(eventData);
}

void TapOrHoldButton::OnEndDrag(Engine::PointerEventData& eventData) {
    if (_scrollRectParent) _scrollRectParent->OnEndDrag(eventData);
}

void TapOrHoldButton::Raise(const std::vector<std::function<void()>>& listeners) {
    // Iterates the live list, so a listener must not add or remove entries in it while it runs.
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}

std::unique_ptr<Engine::Component> TapOrHoldButton::Clone() const {
    return std::unique_ptr<Engine::Component>(new TapOrHoldButton(*this));
}

void TapOrHoldButton::Reflect(Engine::TypeBuilder<TapOrHoldButton>& t) {
    t.Name("TapOrHoldButton").Base<Engine::Behaviour>().Field("_tapThreshold", &TapOrHoldButton::_tapThreshold);
}

} // namespace Vellgate::UI::Core

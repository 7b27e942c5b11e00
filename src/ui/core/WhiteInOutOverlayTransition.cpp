/*
 * Drives a show or hide from the sequence that the UI system returns for its full-screen white
 * overlay. Animate hangs the element's switch and the caller's callbacks on that sequence as timed
 * callbacks, and GoToStart and GoToEnd later steer the same stored sequence.
 */
#include "ui/core/WhiteInOutOverlayTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Core {

// Shared by all transitions of this class, so the UI system is resolved once for all of them.
ViewService<IUISystem> WhiteInOutOverlayTransition::_uiSystem;

bool WhiteInOutOverlayTransition::Validate(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    return true;
}

void WhiteInOutOverlayTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                          std::function<void()> finished, bool forward) {
    // With the default _duration of 0.4 the callbacks below fall at 0, 0.2 and 0.4 seconds.
    const float half = _duration * 0.5f;
    _overlaySequence = _uiSystem->FadeOverlayInOut(Engine::Color::White, half, half, _startDelay, forward);
    // Without a sequence there is nothing to wait for: the element takes its final state and both
    // callbacks run at once, in their usual order.
    if (!_overlaySequence) {
        SetActive(rectTransform, forward);
        Call(readyForNext);
        Call(finished);
        return;
    }
    // The callbacks run later, when the element may be gone, so they hold a handle and test it
    // instead of keeping the reference.
    Engine::Handle<Engine::RectTransform> element = &rectTransform;
    // Puts the element in the opposite state first: a show starts hidden and a hide starts
    // visible, until the white covers the change.
    _overlaySequence->InsertCallback(0.0f, [element, forward] {
        if (element) element->sceneObject()->SetActive(!forward);
    });
    _overlaySequence->InsertCallback(half, [element, forward, readyForNext] {
        Call(readyForNext);
        if (element) element->sceneObject()->SetActive(forward);
    });
    _overlaySequence->InsertCallback(_duration, [finished] { Call(finished); });
    _overlaySequence->Play();
}

void WhiteInOutOverlayTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (_overlaySequence) _overlaySequence->Rewind();
}

void WhiteInOutOverlayTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (_overlaySequence) _overlaySequence->Complete();
}

void WhiteInOutOverlayTransition::Reflect(Engine::TypeBuilder<WhiteInOutOverlayTransition>& t) {
    t.Name("WhiteInOutOverlayTransition")
        .Base<BaseTransition>()
        .Field("_duration", &WhiteInOutOverlayTransition::_duration)
        .Field("_startDelay", &WhiteInOutOverlayTransition::_startDelay);
}

} // namespace Vellgate::UI::Core

/*
 * Runs a view change under an overlay the UI system fades out. Animate adds its callbacks to the
 * returned sequence before playing it; GoToStart and GoToEnd act on the one kept from the latest
 * Animate, if there is one.
 */
#include "ui/core/OutOverlayTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OverlayTransitionColor.h"

namespace Vellgate::UI::Core {

void OutOverlayTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                   std::function<void()> finished, bool forward) {
    const Engine::Color color = _transitionColor ? _transitionColor->overlayColor() : Engine::Color::Black;
    _overlaySequence = _uiSystem->FadeOverlayOut(color, _duration, _startDelay, forward);
    // Without a sequence the element takes its final state now and both callbacks still run.
    if (!_overlaySequence) {
        SetActive(rectTransform, forward);
        Call(readyForNext);
        Call(finished);
        return;
    }
    // Times count from the sequence's start, delay included: with _duration 0.4 and _startDelay
    // 0.5 this fires at 0.4, while the fade runs from 0.5 to 0.9.
    _overlaySequence->InsertCallback(_duration, [readyForNext, finished] {
        Call(readyForNext);
        Call(finished);
    });
    // A handle, tested before use, since the element may be gone when the callback runs.
    Engine::Handle<Engine::RectTransform> element = &rectTransform;
    if (!forward)
        _overlaySequence->InsertCallback(0.0f, [element] {
            if (element) element->sceneObject()->SetActive(false);
        });
    _overlaySequence->Play();
    SetActive(rectTransform, true);
}

void OutOverlayTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (_overlaySequence) _overlaySequence->Rewind();
}

void OutOverlayTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (_overlaySequence) _overlaySequence->Complete();
}

void OutOverlayTransition::Reflect(Engine::TypeBuilder<OutOverlayTransition>& t) {
    t.Name("OutOverlayTransition")
        .Base<OverlayTransition>()
        .Field("_duration", &OutOverlayTransition::_duration)
        .Field("_startDelay", &OutOverlayTransition::_startDelay);
}

} // namespace Vellgate::UI::Core

/*
 * Covers its parent with a colour whose alpha follows a curve over a given time, then deactivates
 * its own object. DoEffect activates the object, makes sure a group and an image exist and resets
 * the progress that Update advances. Calling it again in mid-run starts over from the beginning.
 */
#include "ui/core/FullscreenColorEffect.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vellgate::UI::Core {

// Parts already on the object are used as they are; only newly added ones are configured. The
// overlay is made to ignore input so that it does not take clicks meant for the UI beneath.
void FullscreenColorEffect::EnsureParts() {
    Engine::SceneObject* self = sceneObject();
    if (!_group) {
        _group = self->GetComponent<Engine::CanvasGroup>();
        if (!_group) {
            _group = self->AddComponent<Engine::CanvasGroup>();
            _group->setInteractable(false);
            _group->setBlocksRaycasts(false);
            if (Engine::RectTransform* rect = Engine::RectTransform::Of(self)) {
                // Anchors at opposite corners with a zero size delta make the rect as large as its
                // parent.
                rect->setAnchorMin(Engine::Vector2(0.0f));
                rect->setAnchorMax(Engine::Vector2(1.0f));
                rect->setSizeDelta(Engine::Vector2(0.0f));
            }
        }
    }
    if (!_image) {
        _image = self->GetComponent<Engine::Image>();
        if (!_image) {
            _image = self->AddComponent<Engine::Image>();
            _image->setRaycastTarget(false);
        }
    }
}

void FullscreenColorEffect::DoEffect(float time) {
    sceneObject()->SetActive(true);
    EnsureParts();
    if (_image) _image->setColor(_color);
    _duration = time;
    // A time of 0 or less starts at the end, so the next Update finishes the effect and never
    // divides by that duration.
    _t = time > 0.0f ? 0.0f : 1.0f;
    _running = true;
    Apply();
}

void FullscreenColorEffect::Apply() {
    if (_group) _group->setAlpha(_animationCurve.Evaluate(_t));
}

void FullscreenColorEffect::Update() {
    if (!_running) return;
    // Tested before advancing, so the curve's final value is applied in one Update and the object
    // is hidden only in the next.
    if (_t >= 1.0f) {
        _running = false;
        sceneObject()->SetActive(false);
        return;
    }
    // With a duration of 0.5 and frames of 0.1 s, progress grows by 0.2 a frame; the clamp stops a
    // long frame from running past the curve's end.
    _t = std::clamp(_t + Engine::Time::deltaTime() / _duration, 0.0f, 1.0f);
    Apply();
}

void FullscreenColorEffect::OnCloned(const Engine::CloneMap& map) {
    InGameFeedbackBase::OnCloned(map);
    // EnsureParts looks up a part only when its pointer is null, so a pointer still naming the
    // source's part would make the clone fade the source.
    _group = map.Map(_group);
    _image = map.Map(_image);
}

void FullscreenColorEffect::Reflect(Engine::TypeBuilder<FullscreenColorEffect>& t) {
    t.Name("FullscreenColorEffect")
        .Base<InGameFeedbackBase>()
        .Field("_group", &FullscreenColorEffect::_group)
        .Field("_image", &FullscreenColorEffect::_image)
        .Field("_color", &FullscreenColorEffect::_color)
        .Field("_time", &FullscreenColorEffect::_time)
        .Field("_animationCurve", &FullscreenColorEffect::_animationCurve);
}

} // namespace Vellgate::UI::Core

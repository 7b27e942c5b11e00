#include "ui/core/AutoPlayAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

void AutoPlayAnimation::Start() { PlayAnimation(); }

void AutoPlayAnimation::PlayAnimation() {
    auto* rect = Engine::RectTransform::Of(sceneObject());
    if (!_transition || !rect || !_transition->Validate(*rect)) return;
    Play(_forward);
}

void AutoPlayAnimation::Play(bool forward) {
    auto* rect = Engine::RectTransform::Of(sceneObject());
    if (!rect) return;
    ++_plays;
    Engine::Handle<AutoPlayAnimation> self = this;
    _inAnimate = true;
    _transition->Animate(
        *rect, nullptr,
        [self, forward] {
            if (AutoPlayAnimation* me = self.get()) me->Finished(forward);
        },
        forward);
    _inAnimate = false;
}

void AutoPlayAnimation::Finished(bool forward) {
    if (_loopType == LoopType::None) return;
    const bool next = _loopType == LoopType::Loop ? forward : !forward;
    if (_inAnimate) {
        _replayPending = true;
        _replayForward = next;
        return;
    }
    Play(next);
}

void AutoPlayAnimation::Update() {
    if (!_replayPending) return;
    _replayPending = false;
    Play(_replayForward);
}

void AutoPlayAnimation::Reflect(Engine::TypeBuilder<AutoPlayAnimation>& t) {
    t.Name("AutoPlayAnimation")
        .Base<Engine::Behaviour>()
        .Field("_transition", &AutoPlayAnimation::_transition)
        .Field("_loopType", &AutoPlayAnimation::_loopType)
        .Field("_forward", &AutoPlayAnimation::_forward);
}

} // namespace Vellgate::UI::Core

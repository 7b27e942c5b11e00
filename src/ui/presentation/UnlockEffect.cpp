/*
 * Plays a scale punch and, on request, times two callbacks beside it. The other ways to play go
 * through Play, which initializes on first use and counts. The callbacks sit on a sequence
 * separate from the punch, so _duration is what keeps the two in step.
 */
#include "ui/presentation/UnlockEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "ui/presentation/AssigneeTweens.h"

#include <algorithm>
#include <utility>

namespace Vellgate::UI::Presentation {

void UnlockEffect::Play() {
    if (!_initialized) Initialize();
    ++_playCount;
    AssigneeTweens::PunchScale(transform(), _punchAmount, _duration);
}

void UnlockEffect::PlayOn(const Engine::Transform& target) {
    transform()->setPosition(target.position());
    Play();
}

void UnlockEffect::PlayWithCallbacks(std::function<void()> onApex, std::function<void()> onComplete) {
    Play();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        if (onApex) onApex();
        if (onComplete) onComplete();
        return;
    }
    // Keeps the apex within the burst: with _duration 0.3, an _apexTime of 0.25 stays and 0.5
    // becomes 0.3. The inner max keeps clamp's upper bound from falling below its lower one.
    const float apex = std::clamp(_apexTime, 0.0f, std::max(_duration, 0.0f));
    std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
    // The interval gives the sequence its length, so onComplete waits for the whole burst even
    // without an onApex.
    sequence->AppendInterval(std::max(_duration, apex));
    if (onApex) sequence->InsertCallback(apex, std::move(onApex));
    if (onComplete) sequence->OnComplete(std::move(onComplete));
    sequence->SetLink(sceneObject());
}

void UnlockEffect::Reflect(Engine::TypeBuilder<UnlockEffect>& t) {
    t.Name("UnlockEffect")
        .Base<Engine::Behaviour>()
        .Field("_punchAmount", &UnlockEffect::_punchAmount)
        .Field("_duration", &UnlockEffect::_duration)
        .Field("_apexTime", &UnlockEffect::_apexTime);
}

} // namespace Vellgate::UI::Presentation

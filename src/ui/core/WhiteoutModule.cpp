/*
 * Builds each flash as one tween sequence that drives the image through SetAlpha. The running
 * sequence is kept in a member so that a new flash can drop it and Kill can finish it. Each phase
 * starts from the alpha the image has at that moment, so an interrupted flash continues without a
 * jump.
 */
#include "ui/core/WhiteoutModule.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Core {

namespace {
// A tween of the white's alpha from its value at the tween's start.
std::shared_ptr<Engine::Tween> AlphaTween(Engine::TweenManager& tweens, Engine::Image* white,
                                          std::function<void(float)> set, Engine::AnimationCurve curve, float to,
                                          float duration) {
    // A negative value marks the start as not read yet, since an alpha is never below 0. The
    // setter reads the image on its first run, because the fade-out is built before the fade-in
    // has changed anything.
    auto start = std::make_shared<float>(-1.0f);
    auto progress = std::make_shared<float>(0.0f);
    auto tween = tweens.To<float>([progress] { return *progress; },
                                  [=](float p) {
                                      if (*start < 0.0f) *start = white ? white->color().a : 0.0f;
                                      *progress = p;
                                      set(*start + (to - *start) * curve.Evaluate(p));
                                  },
                                  1.0f, duration);
    // The clock must stay linear so that the curve alone shapes the fade. Falling from 1 to 0 with
    // a curve value of 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}
} // namespace

void WhiteoutModule::SetAlpha(float alpha) {
    if (!_whiteout) return;
    _whiteout->setColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
    _whiteout->setEnabled(alpha > 0.0f);
}

void WhiteoutModule::DoWhiteout(std::optional<float> animTimeIn, std::optional<float> animTimeOut,
                                const Engine::AnimationCurve* animCurveIn, const Engine::AnimationCurve* animCurveOut,
                                std::function<void()> inCallback, std::function<void()> outCallback) {
    const float timeIn = animTimeIn.value_or(_animTimeIn);
    const float timeOut = animTimeOut.value_or(_animTimeOut);
    // A curve passed by the caller is copied, so it need not outlive this call.
    const Engine::AnimationCurve curveIn = animCurveIn ? *animCurveIn : _animCurveIn;
    const Engine::AnimationCurve curveOut = animCurveOut ? *animCurveOut : _animCurveOut;
    if (auto running = std::move(_whiteoutSequence)) running->Kill();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager the flash is skipped: the white ends transparent and both callbacks
    // still run, in before out.
    if (!tweens) {
        SetAlpha(0.0f);
        if (inCallback) inCallback();
        if (outCallback) outCallback();
        return;
    }
    auto set = [this](float a) { SetAlpha(a); };
    auto sequence = tweens->CreateSequence();
    // Set before the sequence runs, so the fade-out finds an opaque image to start from.
    if (timeIn <= 0.0f) SetAlpha(1.0f);
    else sequence->Append(AlphaTween(*tweens, _whiteout, set, curveIn, 1.0f, timeIn));
    sequence->AppendCallback([inCallback] {
        if (inCallback) inCallback();
    });
    sequence->Append(AlphaTween(*tweens, _whiteout, set, curveOut, 0.0f, timeOut));
    sequence->AppendCallback([outCallback] {
        if (outCallback) outCallback();
    });
    _whiteoutSequence = sequence;
}

void WhiteoutModule::Kill() {
    // The member is emptied before Complete, so a flash started from a callback during it is
    // stored as the new one and does not kill the sequence being finished.
    if (auto running = std::move(_whiteoutSequence)) running->Complete();
}

void WhiteoutModule::Reflect(Engine::TypeBuilder<WhiteoutModule>& t) {
    t.Name("WhiteoutModule")
        .Base<Engine::Behaviour>()
        .Field("_animTimeIn", &WhiteoutModule::_animTimeIn)
        .Field("_animTimeOut", &WhiteoutModule::_animTimeOut);
}

} // namespace Vellgate::UI::Core

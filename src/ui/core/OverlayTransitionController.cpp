/*
 * Fades one full-screen image by its alpha, one sequence at a time. Both fades go through Start,
 * which finishes the earlier sequence, shows the image and stores a new paused one; they then
 * append their tweens and hand it back for the caller to play. On completion the callback turns
 * the image off and drops the stored sequence.
 */
#include "ui/core/OverlayTransitionController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Vellgate::UI::Core {

OverlayTransitionController::~OverlayTransitionController() {
    // The completion callback holds this, so the sequence must not run on after the component is
    // gone.
    if (_tweenSequence) _tweenSequence->Kill();
}

void OverlayTransitionController::Awake() {
    if (_overlayImage) _overlayImage->setEnabled(false);
}

bool OverlayTransitionController::isRunning() const { return _tweenSequence && _tweenSequence->isPlaying(); }

void OverlayTransitionController::SetOverlay(Engine::Color color, bool enabled) {
    if (!_overlayImage) return;
    _overlayImage->setColor(color);
    _overlayImage->setEnabled(enabled);
}

std::shared_ptr<Engine::Sequence> OverlayTransitionController::Start(Engine::Color color, float startAlpha) {
    if (_tweenSequence) {
        // Moved out first, so the member is empty while the old completion runs and the local
        // keeps that sequence alive through it.
        auto previous = std::move(_tweenSequence);
        previous->Complete();
    }
    Engine::TweenManager* manager = Engine::TweenManager::active();
    if (!manager || !_overlayImage) return nullptr;
    SetOverlay(Engine::Color(color.r, color.g, color.b, color.a * startAlpha), true);
    auto sequence = manager->CreateSequence();
    sequence->Pause();
    Engine::Sequence* raw = sequence.get();
    sequence->OnComplete([this, raw] {
        if (_overlayImage) _overlayImage->setEnabled(false);
        // Clears the member only if it still holds this sequence; a newer one stays. Capturing the
        // raw pointer also avoids a sequence that owns itself through its callback.
        if (_tweenSequence.get() == raw) _tweenSequence.reset();
    });
    _tweenSequence = sequence;
    return sequence;
}

namespace {
// A tween of the overlay's alpha as a fraction of color's.
std::shared_ptr<Engine::Tween> AlphaTo(Engine::TweenManager& manager, Engine::Image& image, Engine::Color color,
                                       float from, float to, float duration) {
    // Shared by the tween's getter and setter, so it lives as long as they do. With color.a 0.8
    // and v 0.5 the image gets alpha 0.4. The image is held by reference and must outlive the
    // tween.
    auto fraction = std::make_shared<float>(from);
    auto tween = manager.To<float>([fraction] { return *fraction; },
                                   [fraction, &image, color](float v) {
                                       *fraction = v;
                                       image.setColor(Engine::Color(color.r, color.g, color.b, color.a * v));
                                   },
                                   to, duration);
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}
} // namespace

std::shared_ptr<Engine::Sequence> OverlayTransitionController::FadeOverlayOut(Engine::Color color, float duration,
                                                                              float startDelay, bool forward) {
    auto sequence = Start(color, 1.0f);
    if (!sequence) return nullptr;
    // Start succeeded, so the manager and the image exist. Backward, the overlay is held at full
    // colour, then jumps to transparent and rises.
    sequence->AppendInterval(startDelay)
        .Append(AlphaTo(*Engine::TweenManager::active(), *_overlayImage, color, forward ? 1.0f : 0.0f,
                        forward ? 0.0f : 1.0f, duration));
    return sequence;
}

std::shared_ptr<Engine::Sequence> OverlayTransitionController::FadeOverlayInOut(Engine::Color color, float durationIn,
                                                                                float durationOut,
                                                                                float delayBetweenFades, bool forward) {
    auto sequence = Start(color, 0.0f);
    if (!sequence) return nullptr;
    Engine::TweenManager& manager = *Engine::TweenManager::active();
    // With durationIn 0.2, delay 0.1 and durationOut 0.4, forward peaks at 0.2 and starts down at
    // 0.3; backward peaks at 0.4 and starts down at 0.5. Both end at 0.7.
    sequence->Append(AlphaTo(manager, *_overlayImage, color, 0.0f, 1.0f, forward ? durationIn : durationOut))
        .AppendInterval(delayBetweenFades)
        .Append(AlphaTo(manager, *_overlayImage, color, 1.0f, 0.0f, forward ? durationOut : durationIn));
    return sequence;
}

void OverlayTransitionController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _overlayImage = map.Map(_overlayImage);
}

void OverlayTransitionController::Reflect(Engine::TypeBuilder<OverlayTransitionController>& t) {
    t.Name("OverlayTransitionController")
        .Base<Engine::Behaviour>()
        .Field("_overlayImage", &OverlayTransitionController::_overlayImage);
}

} // namespace Vellgate::UI::Core

#pragma once
// On the UI root: the one owner of the full-screen colour overlay that the
// overlay transitions fade (the UI system forwards its FadeOverlayOut and
// FadeOverlayInOut here). The overlay image is off while idle (from when
// the component wakes). Each fade first completes the sequence before it
// (whose completion turns the image off), shows the image and returns a new
// sequence, paused, for the caller to play; its completion turns the image
// off again.
//
// FadeOverlayOut: the image at color, held startDelay, then its alpha to 0
// over duration (not forward: held at color, then from transparent up to
// color). FadeOverlayInOut: from transparent to color over durationIn, held
// delayBetweenFades, back to transparent over durationOut (not forward: the
// two durations swap). The fades run on the scaled frame time.
//
// Without a tween manager or an overlay image both return null and change
// nothing.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class Image;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class OverlayTransitionController : public Engine::Behaviour {
public:
    OverlayTransitionController() = default;
    // A copy (an instantiated template) takes the designer data only.
    OverlayTransitionController(const OverlayTransitionController& other)
        : Engine::Behaviour(other), _overlayImage(other._overlayImage) {}
    // A running sequence stops with the component (without its completion).
    ~OverlayTransitionController() override;

    Engine::Image* _overlayImage = nullptr;

    Engine::Image* overlayImage() const { return _overlayImage; }
    // A sequence exists and is playing.
    bool isRunning() const;

    std::shared_ptr<Engine::Sequence> FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                     bool forward);
    std::shared_ptr<Engine::Sequence> FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                       float delayBetweenFades, bool forward);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<OverlayTransitionController>& t);

protected:
    void Awake() override;

private:
    // Completes the running sequence, then shows color at startAlpha of its
    // alpha and makes the new sequence (paused, stored).
    std::shared_ptr<Engine::Sequence> Start(Engine::Color color, float startAlpha);
    void SetOverlay(Engine::Color color, bool enabled);

    std::shared_ptr<Engine::Sequence> _tweenSequence;
};

} // namespace Vellgate::UI::Core

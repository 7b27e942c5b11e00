#pragma once
// The flying reward icon: carries a reward from where it was earned to the
// counter it goes to, along a curve (x and y follow their own eases), its
// size easing to the target's times targetScale; the flight takes the
// world distance over speed. One flight at a time: a Move during a flight
// kills the running one without its arrival callback and starts the new
// one, so a restarted flight arrives (and runs its callback) once.
//
// A speed of 0 or less, or a distance or speed that is not finite, has no
// flight time: the icon arrives at once (placed at the target) and the
// error is logged, so whoever waits on isAnimating is never held.
//
// Sounds (definitions by name) play through the UI system's sound
// factory, one instance each, made on first use; absent ones are skipped.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class SceneObject;
class Sequence;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
struct TransformSetup;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Core {

class IUISound;

class MovingIcon : public Engine::Behaviour {
public:
    MovingIcon();
    MovingIcon(const MovingIcon& other);
    ~MovingIcon() override;

    // Designer data.
    Engine::RectTransform* _root = nullptr;
    Engine::CanvasGroup* _cg = nullptr;
    Engine::Image* _image = nullptr;
    Presentation::RenderedImage* _3dImage = nullptr;
    Engine::Behaviour* _trailRenderer = nullptr;
    Engine::AnimationCurve _curveX = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _curveY = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _fadeTime = 0.3f;
    Engine::AnimationCurve _fadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ease _scaleCurve = Engine::Ease::OutQuad;
    std::string _moveAudio;
    std::string _impactAudio;

    void Move(Engine::RectTransform& source, Engine::RectTransform& target, float speed,
              bool disableWhenPositionReached = false, std::function<void()> onMoveFinished = nullptr,
              bool withTrail = true, bool withAudio = true, float targetScale = 1.0f, bool useUnscaledTime = false);
    bool isAnimating() const { return _isAnimating || _isFading; }
    // Ends a running flight where it is, without its arrival callback, and
    // hides the icon.
    void Stop();
    Engine::Behaviour* trail() const { return _trailRenderer; }
    static float GetAnimationTime(const Engine::RectTransform& source, const Engine::RectTransform& destination,
                                  float speed);
    void SetIcon(std::string sprite);
    void Set3DIcon(const Engine::SceneObject& templateObject, const Presentation::TransformSetup& transformSetup);
    void Clear();
    void SetPosition(Engine::Vector3 position, bool clearTrail);
    void SetMovingSpeed(float speedMultiplier);
    void Fade(float from, float to);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MovingIcon>& t);

private:
    void Arrive();
    void PlaySound(const std::string& definition, std::unique_ptr<IUISound>& instance);
    Engine::RectTransform& Root();

    bool _disableWhenPositionReached = false;
    bool _isAnimating = false;
    bool _isFading = false;
    bool _audioEnabled = true;
    std::unique_ptr<IUISound> _moveAudioInstance;
    std::unique_ptr<IUISound> _impactAudioInstance;
    std::shared_ptr<Engine::Sequence> _movingSequence;
    std::function<void()> _moveFinished;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
};

} // namespace Vellgate::UI::Core

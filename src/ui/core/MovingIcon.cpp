/*
 * Flies an icon from one rectangle to another, fades it, and switches it between a flat sprite and
 * a 3D image. Move prepares the state, places the icon at the source and starts a tween sequence
 * whose last step calls Arrive; when no tween can run, Move calls Arrive directly, so both routes
 * end the same way. Stop ends a flight without going through Arrive. Flight and fade keep separate
 * flags, and isAnimating reports either.
 */
#include "ui/core/MovingIcon.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/RenderedImage.h"

#include <cmath>

namespace Vellgate::UI::Core {

namespace {
// t is not clamped, so a curve that leaves 0 to 1 overshoots: Lerp(10, 20, 1.2) gives 22.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Engine::Vector3 WorldPosition(const Engine::RectTransform& rect) { return rect.position(); }
} // namespace

MovingIcon::MovingIcon() : _log(Vellgate::Core::Logging::Log::Create("MovingIcon")) {}

// Copies the designer data and the log but no running state: the sequence, the arrival callback,
// the flags and the sound instances start at their defaults. A copy made in mid-flight is
// therefore idle.
MovingIcon::MovingIcon(const MovingIcon& other)
    : Engine::Behaviour(other), _root(other._root), _cg(other._cg), _image(other._image), _3dImage(other._3dImage),
      _trailRenderer(other._trailRenderer), _curveX(other._curveX), _curveY(other._curveY), _fadeTime(other._fadeTime),
      _fadeCurve(other._fadeCurve), _scaleCurve(other._scaleCurve), _moveAudio(other._moveAudio),
      _impactAudio(other._impactAudio), _log(other._log) {}

// Defined here, where IUISound is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
MovingIcon::~MovingIcon() = default;

Engine::RectTransform& MovingIcon::Root() {
    if (_root) return *_root;
    return *Engine::RectTransform::Of(sceneObject());
}

// A distance of 5 at speed 2.5 takes 2 seconds. Speed is not checked: 0 gives infinity, or NaN
// when the distance is 0 too, and Move tests for that.
float MovingIcon::GetAnimationTime(const Engine::RectTransform& source, const Engine::RectTransform& destination,
                                   float speed) {
    return glm::distance(WorldPosition(source), WorldPosition(destination)) / speed;
}

void MovingIcon::Move(Engine::RectTransform& source, Engine::RectTransform& target, float speed,
                      bool disableWhenPositionReached, std::function<void()> onMoveFinished, bool withTrail,
                      bool withAudio, float targetScale, bool useUnscaledTime) {
    // A flight still running ends here, without its arrival: the new one
    // takes over the icon, so what waited on the old one's arrival (a
    // payout) is not run twice.
    if (_movingSequence) {
        // Moved out first, so the member is already empty while Kill runs.
        auto running = std::move(_movingSequence);
        running->Kill();
    }
    if (_trailRenderer) _trailRenderer->setEnabled(withTrail);
    // Set before anything below can call Arrive, which reads these fields. _audioEnabled must also
    // precede the PlaySound call for the start sound.
    _moveFinished = std::move(onMoveFinished);
    _audioEnabled = withAudio;
    _disableWhenPositionReached = disableWhenPositionReached;
    // An earlier arrival or Stop may have left the icon hidden.
    sceneObject()->SetActive(true);
    PlaySound(_moveAudio, _moveAudioInstance);
    Engine::RectTransform& root = Root();
    const Engine::Vector3 from = WorldPosition(source);
    root.setPosition(from);
    root.SetSizeWithCurrentAnchors(0, source.rect().width);
    root.SetSizeWithCurrentAnchors(1, source.rect().height);
    const Engine::Vector3 to = WorldPosition(target);
    // Read only after the icon has taken the source's size, so the size change starts from there.
    const Engine::Vector2 startSize = root.sizeDelta();
    // A target size of 80 by 80 with targetScale 0.5 ends at 40 by 40.
    const Engine::Vector2 endSize = target.sizeDelta() * targetScale;
    const float duration = GetAnimationTime(source, target, speed);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    _isAnimating = true;
    // Written as !(speed > 0) so that NaN is caught as well as 0 and negative speeds.
    const bool timeless = !(speed > 0.0f) || !std::isfinite(speed) || !std::isfinite(duration);
    // Without an active tween manager the icon also arrives at once, but that case is not logged
    // as an error.
    if (timeless || !tweens) {
        if (timeless)
            _log->Error("A flight at speed " + std::to_string(speed) + " has no time; the icon arrives at once.");
        // Depth stays the source's, as it does during a tweened flight; only x and y go to the
        // target.
        root.setPosition(Engine::Vector3(to.x, to.y, from.z));
        root.setSizeDelta(endSize);
        Arrive();
        return;
    }
    // Shared by the getter and the setter below, so the value outlives this call for as long as
    // the tween holds them.
    auto progress = std::make_shared<float>(0.0f);
    Engine::RectTransform* moved = &root;
    const Engine::Ease scaleEase = _scaleCurve;
    auto flight = tweens->To<float>(
        [progress] { return *progress; },
        [this, progress, moved, from, to, startSize, endSize, scaleEase](float p) {
            *progress = p;
            // Each axis follows its own curve, which bends the path. From x 0 to 400, with _curveX
            // giving 0.25, the icon is at 100 whatever _curveY gives.
            moved->setPosition(Engine::Vector3(Lerp(from.x, to.x, _curveX.Evaluate(p)),
                                               Lerp(from.y, to.y, _curveY.Evaluate(p)), from.z));
            const float s = Engine::Easing::Evaluate(scaleEase, p);
            moved->setSizeDelta(Engine::Vector2(Lerp(startSize.x, endSize.x, s), Lerp(startSize.y, endSize.y, s)));
        },
        1.0f, duration);
    // Progress itself runs evenly, since the curves and scaleEase already shape the motion;
    // another ease here would be applied on top of them.
    flight->SetEase(Engine::Ease::Linear);
    auto sequence = tweens->CreateSequence();
    sequence->Append(flight).AppendCallback([this] { Arrive(); });
    sequence->SetIgnoreTimeScale(useUnscaledTime);
    // Kept so that a later Move or Stop can kill the flight and SetMovingSpeed can change its
    // pace.
    _movingSequence = sequence;
}

void MovingIcon::Stop() {
    if (_movingSequence) {
        auto running = std::move(_movingSequence);
        running->Kill();
    }
    _isAnimating = false;
    _moveFinished = nullptr;
    sceneObject()->SetActive(false);
}

// The callback comes last, when the flight is already cleared, so it may call Move again without
// killing anything. It runs from a local copy because such a Move overwrites _moveFinished.
void MovingIcon::Arrive() {
    if (_disableWhenPositionReached) sceneObject()->SetActive(false);
    _isAnimating = false;
    _movingSequence.reset();
    PlaySound(_impactAudio, _impactAudioInstance);
    if (auto finished = _moveFinished) finished();
}

void MovingIcon::SetMovingSpeed(float speedMultiplier) {
    // Affects the current flight only: 2 makes the rest take half the time, and the next Move
    // starts a new sequence without this factor.
    if (_movingSequence) _movingSequence->SetTimeScale(speedMultiplier);
}

void MovingIcon::Fade(float from, float to) {
    sceneObject()->SetActive(true);
    _isFading = true;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With nothing to tween, or no time to do it in, the fade jumps to its end value and
    // isAnimating is not held up.
    if (!_cg || !tweens || _fadeTime <= 0.0f) {
        if (_cg) _cg->setAlpha(to);
        _isFading = false;
        return;
    }
    // Applied now so that the old alpha does not show before the first tween step.
    _cg->setAlpha(from);
    auto progress = std::make_shared<float>(0.0f);
    Engine::CanvasGroup* group = _cg;
    auto fade = tweens->To<float>([progress] { return *progress; },
                                  [this, progress, group, from, to](float p) {
                                      *progress = p;
                                      group->setAlpha(Lerp(from, to, _fadeCurve.Evaluate(p)));
                                  },
                                  1.0f, _fadeTime);
    fade->SetEase(Engine::Ease::Linear);
    fade->OnComplete([this] { _isFading = false; });
}

void MovingIcon::SetIcon(std::string sprite) {
    if (_image) {
        _image->setSprite(std::move(sprite));
        _image->sceneObject()->SetActive(true);
    }
    // Hidden even when there is no _image, so the two kinds of icon are not shown together.
    if (_3dImage) _3dImage->sceneObject()->SetActive(false);
}

void MovingIcon::Set3DIcon(const Engine::SceneObject& templateObject,
                           const Presentation::TransformSetup& transformSetup) {
    if (_image) _image->sceneObject()->SetActive(false);
    if (!_3dImage) return;
    _3dImage->sceneObject()->SetActive(true);
    _3dImage->InstantiateAndAddObject(templateObject, &transformSetup);
}

void MovingIcon::Clear() {
    if (_3dImage) _3dImage->Clear();
}

void MovingIcon::SetPosition(Engine::Vector3 position, bool clearTrail) {
    (void)clearTrail; // the trail keeps no points yet
    // Does not stop a flight; its next step sets the position again.
    Root().setPosition(position);
}

void MovingIcon::PlaySound(const std::string& definition, std::unique_ptr<IUISound>& instance) {
    if (!_audioEnabled || definition.empty()) return;
    // Created once and then reused, so a later change of definition has no effect on an existing
    // instance. A null result is tried again on the next call.
    if (!instance && ViewServices::installed()) instance = View::system().CreateSound(definition);
    if (instance) instance->Play();
}

void MovingIcon::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor takes these pointers as they are, so without the mapping a clone would
    // move and fade the source's parts.
    _root = map.Map(_root);
    _cg = map.Map(_cg);
    _image = map.Map(_image);
    _3dImage = map.Map(_3dImage);
    _trailRenderer = map.Map(_trailRenderer);
}

void MovingIcon::Reflect(Engine::TypeBuilder<MovingIcon>& t) {
    t.Name("MovingIcon")
        .Base<Engine::Behaviour>()
        .Field("_root", &MovingIcon::_root)
        .Field("_cg", &MovingIcon::_cg)
        .Field("_image", &MovingIcon::_image)
        .Field("_3dImage", &MovingIcon::_3dImage)
        .Field("_fadeTime", &MovingIcon::_fadeTime)
        .Field("_moveAudio", &MovingIcon::_moveAudio)
        .Field("_impactAudio", &MovingIcon::_impactAudio);
}

} // namespace Vellgate::UI::Core

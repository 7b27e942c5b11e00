/*
 * Drives the vault's opening, light fades and star bursts, and answers whether the opening has got
 * far enough. OnEnable fixes the target colour and hides the lights; the effect methods then show
 * them and fade them through DoColor, which writes to property blocks. The opening runs either on
 * the animator or on a tween that advances a shared progress value, and IsOpen reads whichever is
 * in use. Tween callbacks can outlive the call that started them, so they hold handles or shared
 * values, not raw pointers.
 */
#include "hideout/VaultAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::Hideout {

// Copies the designer data only. Flags, counters, progress and clock start from their in-class
// defaults, so a copy starts closed. Copying _openProgress would share one float, and opening one
// vault would then advance the other. A new designer field has to be added here as well as in
// Reflect, and in OnCloned if it points into the scene.
VaultAnimationController::VaultAnimationController(const VaultAnimationController& other)
    : Engine::Behaviour(other), _animator(other._animator), _openStateName(other._openStateName),
      _tapParameter(other._tapParameter), _openTrigger(other._openTrigger), _openDuration(other._openDuration),
      _rays(other._rays), _starParticles(other._starParticles), _backgroundRays(other._backgroundRays),
      _centerGlow(other._centerGlow), _centerGlowBoost(other._centerGlowBoost), _rayRenderer(other._rayRenderer),
      _rayParticles(other._rayParticles), _stars(other._stars), _vaultColor(other._vaultColor) {}

VaultAnimationController::~VaultAnimationController() = default;

namespace {

const Engine::Color Black(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color White(1.0f, 1.0f, 1.0f, 1.0f);
const Engine::Color Clear(0.0f, 0.0f, 0.0f, 0.0f);

// The static local puts the property lookup off until the first call and does it once, instead of
// during static initialization.
int ColorId() {
    static const int id = Engine::Shader::PropertyToID(VaultAnimationController::ColorProperty);
    return id;
}

// Skips a missing renderer, and leaves the scene object alone when it is already in the wanted
// state.
void Show(Engine::MeshRenderer* renderer, bool active) {
    if (renderer && renderer->sceneObject()->activeSelf() != active) renderer->sceneObject()->SetActive(active);
}

} // namespace

// Has to run before the effects: until then _targetColor is plain white, and the fades use it as
// their vault colour.
void VaultAnimationController::OnEnable() {
    _targetColor = _vaultColor;
    if (_backgroundRays) {
        SetRendererColor(*_backgroundRays, _targetColor);
        Show(_backgroundRays, false);
    }
    for (Engine::MeshRenderer* glow : {_centerGlow, _centerGlowBoost})
        if (glow) {
            SetRendererColor(*glow, Black);
            Show(glow, false);
        }
}

void VaultAnimationController::SetRendererColor(Engine::MeshRenderer& renderer, Engine::Color color) {
    Engine::MaterialPropertyBlock block;
    // Reads the renderer's current block first, so other properties already set in it survive;
    // setting a fresh block would drop them.
    renderer.GetPropertyBlock(block);
    block.SetColor(ColorId(), color);
    renderer.SetPropertyBlock(block);
}

// Tweens a plain number from 0 to 1 and blends the colours by it: from 0 to 1 in a channel, a t of
// 0.25 gives 0.25. The result is null when the renderer is missing or the change was made at once,
// so callers must not count on a tween. With a missing renderer onComplete is not run either.
std::shared_ptr<Engine::Tween> VaultAnimationController::DoColor(Engine::MeshRenderer* renderer, Engine::Color from,
                                                                 Engine::Color to, float duration,
                                                                 std::function<void()> onComplete) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!renderer) return nullptr;
    const Engine::Handle<VaultAnimationController> self = this;
    const Engine::Handle<Engine::MeshRenderer> target = renderer;
    auto apply = [self, target, from, to](float t) {
        // Either object may be gone by the time a later step runs, so both handles are tested each
        // time.
        if (self && target) self->SetRendererColor(*target, Engine::Lerp(from, to, t));
    };
    // Without a manager or a positive duration the end colour is applied now and onComplete runs
    // before this returns, so chained fades still reach their last colour.
    if (!tweens || duration <= 0.0f) {
        apply(1.0f);
        if (onComplete) onComplete();
        return nullptr;
    }
    // Getter and setter share this number on the heap, because both live on after this function
    // has returned.
    auto value = std::make_shared<float>(0.0f);
    auto tween = tweens->To<float>([value] { return *value; },
                                   [value, apply](float t) {
                                       *value = t;
                                       apply(t);
                                   },
                                   1.0f, duration);
    if (onComplete) tween->OnComplete(std::move(onComplete));
    return tween;
}

// Stops the opening clock only. Colour fades are not kept in a member; their steps do nothing once
// the handles are empty.
void VaultAnimationController::OnDestroy() {
    if (_openClock) _openClock->Kill();
    _openClock.reset();
}

bool VaultAnimationController::IsOpen() const {
    if (!_openTriggered) return false;
    if (_animator) {
        const Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
        // The state name is tested too because the played share belongs to whichever state is
        // current: another state at 0.9 does not count as open. In the open state 0.79 is still
        // closed and 0.8 is open.
        return state.IsName(_openStateName) && state.normalizedTime >= OpenAt;
    }
    // With the default duration of 0.5 s this turns true after about 0.4 s.
    return *_openProgress >= OpenAt;
}

void VaultAnimationController::SetTap(bool isTapped) {
    _tapped = isTapped;
    if (_animator) _animator->SetBool(_tapParameter, isTapped);
}

void VaultAnimationController::TriggerOpen() {
    // Nothing in the class clears the flag, so each object opens at most once and repeated calls
    // cannot restart the animation or the clock.
    if (_openTriggered) return;
    _openTriggered = true;
    if (_animator) {
        _animator->SetTrigger(_openTrigger);
        return;
    }
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With no clock to run, progress jumps to its end and IsOpen is true straight away.
    if (!tweens || _openDuration <= 0.0f) {
        *_openProgress = 1.0f;
        return;
    }
    // The tween captures the shared number, not this, so its steps never touch the component.
    std::shared_ptr<float> progress = _openProgress;
    _openClock = tweens->To<float>([progress] { return *progress; }, [progress](float value) { *progress = value; },
                                   1.0f, _openDuration);
    // Linear easing keeps progress equal to the share of time passed; another curve would move the
    // moment at which OpenAt is reached.
    _openClock->SetEase(Engine::Ease::Linear);
}

void VaultAnimationController::PlayEffects() {
    _effectsPlaying = true;
    if (_rays) _rays->SetActive(true);
    Show(_backgroundRays, true);
    if (_rayParticles) _rayParticles->Play();
    DoColor(_backgroundRays, Black, _targetColor, 0.2f);
}

// The fades start from the full target colour, not from what the renderers show at the moment, so
// they fit a call made after the 0.2 s fade of PlayEffects has ended. The ray glow is faded twice:
// in its property block by DoColor, and in its material below.
void VaultAnimationController::KillGlow() {
    _glowKilled = true;
    if (_rays) _rays->SetActive(false);
    DoColor(_rayRenderer, _targetColor, Clear, 0.5f);
    DoColor(_backgroundRays, _targetColor, Black, 0.5f);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Material* material = _rayRenderer ? _rayRenderer->material() : nullptr;
    if (!material) return;
    // Jumps to the end colour, as DoColor does when nothing can advance a tween.
    if (!tweens) {
        material->SetColor(ColorId(), Clear);
        return;
    }
    const Engine::Handle<Engine::MeshRenderer> target = _rayRenderer;
    // Unlike the block fades, this one starts from the colour the material has now.
    const Engine::Color from = material->GetColor(ColorId());
    auto value = std::make_shared<float>(0.0f);
    tweens->To<float>([value] { return *value; },
                      [value, target, from](float t) {
                          *value = t;
                          // Asks the renderer for its material at each step, so no material
                          // pointer is held across frames.
                          if (Engine::Material* m = target ? target->material() : nullptr)
                              m->SetColor(ColorId(), Engine::Lerp(from, Clear, t));
                      },
                      1.0f, 1.0f);
}

void VaultAnimationController::PlayStarEffect() {
    ++_starEffectsPlayed;
    // OnEnable leaves the glows hidden; the first burst shows them, and later bursts find them
    // active and skip this.
    if (_centerGlow && !_centerGlow->sceneObject()->activeSelf()) {
        Show(_centerGlowBoost, true);
        Show(_centerGlow, true);
    }
    if (_starParticles) _starParticles->Play();
    for (Engine::ParticleSystem* stars : _stars)
        if (stars) stars->Play();
    const Engine::Handle<VaultAnimationController> self = this;
    // The fade back starts from the completion of the first, so a flash takes 0.3 s in all. The
    // handle covers a component destroyed in between.
    DoColor(_centerGlow, Black, _targetColor, 0.1f, [self] {
        if (self) self->DoColor(self->_centerGlow, self->_targetColor, Black, 0.2f);
    });
    DoColor(_centerGlowBoost, Black, White, 0.1f, [self] {
        if (self) self->DoColor(self->_centerGlowBoost, White, Black, 0.2f);
    });
}

void VaultAnimationController::SetStarLifetime(float lifetime) {
    _starLifetime = lifetime;
    if (_starParticles) _starParticles->startLifetime = lifetime;
    for (Engine::ParticleSystem* stars : _stars)
        if (stars) stars->startLifetime = lifetime;
}

// The copy constructor took over the source's pointers, so each scene reference is passed through
// the map here.
void VaultAnimationController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _animator = map.Map(_animator);
    _rays = map.Map(_rays);
    _starParticles = map.Map(_starParticles);
    _backgroundRays = map.Map(_backgroundRays);
    _centerGlow = map.Map(_centerGlow);
    _centerGlowBoost = map.Map(_centerGlowBoost);
    _rayRenderer = map.Map(_rayRenderer);
    _rayParticles = map.Map(_rayParticles);
    // Iterates by reference to the pointer, so the mapped value is written back into the vector.
    for (Engine::ParticleSystem*& stars : _stars)
        stars = map.Map(stars);
}

// Registers the designer fields only; runtime state such as the open flag and progress stays out.
void VaultAnimationController::Reflect(Engine::TypeBuilder<VaultAnimationController>& t) {
    t.Name("VaultAnimationController")
        .Base<Engine::Behaviour>()
        .Field("_animator", &VaultAnimationController::_animator)
        .Field("_openStateName", &VaultAnimationController::_openStateName)
        .Field("_tapParameter", &VaultAnimationController::_tapParameter)
        .Field("_openTrigger", &VaultAnimationController::_openTrigger)
        .Field("_openDuration", &VaultAnimationController::_openDuration)
        .Field("_rays", &VaultAnimationController::_rays)
        .Field("_starParticles", &VaultAnimationController::_starParticles)
        .Field("_backgroundRays", &VaultAnimationController::_backgroundRays)
        .Field("_centerGlow", &VaultAnimationController::_centerGlow)
        .Field("_centerGlowBoost", &VaultAnimationController::_centerGlowBoost)
        .Field("_rayRenderer", &VaultAnimationController::_rayRenderer)
        .Field("_rayParticles", &VaultAnimationController::_rayParticles)
        .Field("_stars", &VaultAnimationController::_stars)
        .Field("_vaultColor", &VaultAnimationController::_vaultColor);
}

} // namespace Vellgate::Hideout

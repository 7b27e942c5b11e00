/*
 * Keeps a button's badge in step with the breadcrumb system. Refresh is the centre: it asks the
 * system for the asset to show, compares that asset's visuals with those shown, and runs CleanUp
 * and Setup when they differ. Setup spawns the icon and speech bubble and stores the target
 * colours; the Pulse routine then blends the button between those and the original colours that
 * Awake captured. Awake therefore has to come before any pulse, and Setup before
 * StartBackgroundAnimation. The system itself is held in statics that all badges share.
 */
#include "ui/menu/Breadcrumb.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Gradient3.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbTemplateParameters.h"
#include "ui/menu/HintSpeechBubble.h"
#include "ui/menu/IBreadcrumbSystem.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
// Function-local statics are built at first use, so neither the provider nor the cached system
// depends on the order of static initialisation.
Engine::Provider<IBreadcrumbSystem>& SystemProvider() {
    static Engine::Provider<IBreadcrumbSystem> provider;
    return provider;
}
std::shared_ptr<IBreadcrumbSystem>& SharedSystem() {
    static std::shared_ptr<IBreadcrumbSystem> system;
    return system;
}

constexpr float PopStartScale = 0.3f;
constexpr float PopDuration = 0.2f;
// Seconds on the pulse timer, not a blend factor: with the cycle of 1.5 s the fade turns back at
// about 0.2 / 1.5 = 0.13 of the target colour.
constexpr float PulseFloor = 0.2f;

// Linear in all four channels and not clamped: 0.2 towards 1.0 at t = 0.5 gives 0.6. ApplyPulse's
// caller keeps t within 0 and 1.
Engine::Color BlendColor(Engine::Color a, Engine::Color b, float t) {
    return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

void SetActive(Engine::SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}

void DestroyComponent(Engine::Component* component) {
    if (component) Engine::Object::Destroy(component);
}
} // namespace

// Runtime state stays behind on purpose. A copied routine handle would let the copy's destructor
// stop the source's pulse, copied instance pointers would be destroyed twice, and a copied
// _relevant could point into the source's own one-element list.
Breadcrumb::Breadcrumb(const Breadcrumb& other)
    : Engine::Behaviour(other), _allowIconBreadcrumb(other._allowIconBreadcrumb),
      _breadcrumbAnchor(other._breadcrumbAnchor), _allowBackgroundBreadcrumb(other._allowBackgroundBreadcrumb),
      _breadcrumbButtonBackground(other._breadcrumbButtonBackground),
      _breadcrumbButtonHighlight(other._breadcrumbButtonHighlight),
      _breadcrumbButtonVolume(other._breadcrumbButtonVolume),
      _allowSpeechBubbleBreadcrumb(other._allowSpeechBubbleBreadcrumb),
      _breadcrumbButtonTopAnchor(other._breadcrumbButtonTopAnchor), _relevantBreadcrumbs(other._relevantBreadcrumbs) {}

// The pulse runs on this object's members, so it must not outlive it.
Breadcrumb::~Breadcrumb() { Vellgate::Core::App::RoutineUtil::StopRoutine(_currentBackgroundAnimation); }

// Dropping the cached system makes the next Refresh of any badge ask the new provider; otherwise
// the old system would stay in use.
void Breadcrumb::InitializeType(Engine::Provider<IBreadcrumbSystem> breadcrumbSystemProvider) {
    SystemProvider() = std::move(breadcrumbSystemProvider);
    SharedSystem().reset();
}

void Breadcrumb::ResetTypeForTests() {
    SystemProvider() = nullptr;
    SharedSystem().reset();
}

// The provider is asked until it returns a system, which is then kept. A null answer is not
// remembered, so a badge that refreshes early simply tries again later.
std::shared_ptr<IBreadcrumbSystem> Breadcrumb::System() {
    std::shared_ptr<IBreadcrumbSystem>& system = SharedSystem();
    if (!system && SystemProvider()) system = SystemProvider()();
    return system;
}

// Without a designer anchor the icon goes on the badge's own rect. Without a background the method
// ends before any colour is captured, and StartBackgroundAnimation then refuses to start.
void Breadcrumb::Awake() {
    if (!_breadcrumbAnchor) _breadcrumbAnchor = Engine::RectTransform::Of(sceneObject());
    if (!_breadcrumbButtonBackground) return;
    // The palette components would overwrite the animated colours.
    DestroyComponent(_breadcrumbButtonBackground->sceneObject()->GetComponent<Core::SetGradientColor>());
    if (_breadcrumbButtonHighlight) {
        DestroyComponent(_breadcrumbButtonHighlight->sceneObject()->GetComponent<Core::SetGraphicColor>());
        _originalHighlightColor = _breadcrumbButtonHighlight->color();
    }
    if (_breadcrumbButtonVolume) {
        DestroyComponent(_breadcrumbButtonVolume->sceneObject()->GetComponent<Core::SetGraphicColor>());
        _originalVolumeColor = _breadcrumbButtonVolume->color();
    }
    // The full keys are kept as a working copy that the pulse rewrites, while the colours alone
    // are stored as the originals. Both lists have the same length, which ApplyPulse relies on
    // when it indexes them together.
    _currentGradientColors = _breadcrumbButtonBackground->effectGradient().colorKeys();
    _originalGradientColors.clear();
    for (const Engine::GradientColorKey& key : _currentGradientColors)
        _originalGradientColors.push_back(key.color);
}

void Breadcrumb::OnEnable() {
    SetActive(_breadcrumbButtonTopAnchor ? _breadcrumbButtonTopAnchor->sceneObject() : nullptr, true);
    Refresh();
}

// Instances are hidden, not destroyed: if the same visuals are chosen after the next enable,
// Refresh shows them again without a new spawn or pop.
void Breadcrumb::OnDisable() {
    ShowInstances(false);
    SetActive(_breadcrumbButtonTopAnchor ? _breadcrumbButtonTopAnchor->sceneObject() : nullptr, false);
    if (_allowBackgroundBreadcrumb) StopBackgroundAnimation();
}

void Breadcrumb::Update() { Refresh(); }

// A list set by code replaces the designer's list entirely; the two are not merged.
const std::vector<BreadcrumbAsset*>& Breadcrumb::relevantBreadcrumbs() const {
    return _relevant ? *_relevant : _relevantBreadcrumbs;
}

void Breadcrumb::SetRelevantBreadcrumbs(BreadcrumbAsset* asset) {
    _internalRelevantBreadcrumbArray[0] = asset;
    _relevant = &_internalRelevantBreadcrumbArray;
}

void Breadcrumb::SetRelevantBreadcrumbs(const std::vector<BreadcrumbAsset*>& assets) { _relevant = &assets; }

// Compares visuals, not assets: when the choice moves between two assets that share one parameters
// object, the instances stay and a running pulse goes on. An asset without visuals still counts as
// active and is published as true with null.
void Breadcrumb::Refresh() {
    const std::shared_ptr<IBreadcrumbSystem> system = System();
    _currentBreadcrumbAsset = system ? system->GetFirstEnabled(&relevantBreadcrumbs(), *this) : nullptr;
    if (!_currentBreadcrumbAsset) {
        CleanUp();
        // Published before the pointer is cleared, so listeners learn which visuals have just
        // gone. Later refreshes with nothing enabled pass null.
        _onBreadcrumbChanged.Publish(false, _currentBreadcrumb);
        _currentBreadcrumb = nullptr;
        return;
    }
    BreadcrumbTemplateParameters* parameters = _currentBreadcrumbAsset->templateParameters();
    if (parameters != _currentBreadcrumb) {
        _currentBreadcrumb = parameters;
        // The old instances have to go before Setup overwrites the pointers to them. This also
        // stops the old pulse and restores the colours before new targets are stored.
        CleanUp();
        if (parameters) Setup(*parameters);
    } else {
        // Brings back instances that OnDisable hid.
        ShowInstances(true);
    }
    // Comes after Setup, because starting a pulse needs the target colours stored there. Repeating
    // the start at every refresh is harmless, as a running pulse is kept.
    if (_allowBackgroundBreadcrumb) {
        if (parameters && parameters->showButtonColorAnimation()) StartBackgroundAnimation();
        else StopBackgroundAnimation();
    }
    _onBreadcrumbChanged.Publish(true, parameters);
}

// Expects CleanUp to have run. Each visual needs both the designer's permission and its anchor,
// and a template that resolves to null is left out, so a badge may have an icon, a bubble, both or
// neither.
void Breadcrumb::Setup(BreadcrumbTemplateParameters& parameters) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    if (_breadcrumbButtonTopAnchor && _allowSpeechBubbleBreadcrumb) {
        if (Engine::RectTransform* bubble = parameters.speechBubbleTemplate()) {
            _spawnedSpeechBubble = scenes->Instantiate(*bubble->sceneObject(), _breadcrumbButtonTopAnchor);
            if (auto* hint = _spawnedSpeechBubble->GetComponent<HintSpeechBubble>()) hint->Init();
            _spawnedSpeechBubble->SetActive(true);
        }
    }
    if (_allowIconBreadcrumb && _breadcrumbAnchor) {
        if (Engine::RectTransform* icon = parameters.iconTemplate()) {
            _spawnedBreadcrumb = scenes->Instantiate(*icon->sceneObject(), _breadcrumbAnchor);
            if (Engine::RectTransform* rect = Engine::RectTransform::Of(_spawnedBreadcrumb)) {
                // Anchors at the corners with zero offsets stretch the icon over its anchor,
                // whatever size the template had.
                rect->setAnchorMin({0.0f, 0.0f});
                rect->setAnchorMax({1.0f, 1.0f});
                rect->setOffsetMin({0.0f, 0.0f});
                rect->setOffsetMax({0.0f, 0.0f});
            }
            _spawnedBreadcrumb->SetActive(true);
            Engine::Transform* transform = _spawnedBreadcrumb->transform();
            // Set before the tween is made, so that its getter reads 0.3. Reading x alone is
            // enough because the scale is the same on all axes.
            transform->setLocalScale(Engine::Vector3(PopStartScale));
            if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
                tweens
                    ->To<float>([transform] { return transform->localScale().x; },
                                [transform](float s) { transform->setLocalScale(Engine::Vector3(s)); }, 1.0f,
                                PopDuration)
                    ->SetTarget(transform);
            } else {
                // With no tween manager nothing would grow the icon, so it gets its full size at
                // once.
                transform->setLocalScale(Engine::Vector3(1.0f));
            }
        }
    }
    // The targets are copied, so the pulse does not read the parameters asset while it runs.
    if (_breadcrumbButtonBackground && _allowBackgroundBreadcrumb && parameters.showButtonColorAnimation()) {
        _targetGradientColors = parameters.buttonBackgroundColor();
        _targetHighlightColor = parameters.buttonBackgroundHighlightColor();
    }
}

// Can run at every refresh while nothing is enabled: cleared pointers keep a second call from
// destroying an instance twice.
void Breadcrumb::CleanUp() {
    if (_spawnedBreadcrumb) {
        // The pop tween has the transform as its target and holds a raw pointer to it, so it is
        // killed before the icon is destroyed.
        if (Engine::TweenManager* tweens = Engine::TweenManager::active())
            tweens->Kill(_spawnedBreadcrumb->transform());
        Engine::Object::Destroy(_spawnedBreadcrumb);
        _spawnedBreadcrumb = nullptr;
    }
    if (_spawnedSpeechBubble) {
        Engine::Object::Destroy(_spawnedSpeechBubble);
        _spawnedSpeechBubble = nullptr;
    }
    if (_breadcrumbButtonBackground) StopBackgroundAnimation();
}

// The comparison avoids a SetActive call in each frame in which nothing changes.
void Breadcrumb::ShowInstances(bool visible) {
    if (_spawnedBreadcrumb && _spawnedBreadcrumb->activeSelf() != visible) _spawnedBreadcrumb->SetActive(visible);
    if (_spawnedSpeechBubble && _spawnedSpeechBubble->activeSelf() != visible) _spawnedSpeechBubble->SetActive(visible);
}

// Works on the whole list, not just the kind on show, and also when the scene object is inactive;
// only _seen depends on that. The visuals are left to the next Refresh.
void Breadcrumb::ConsumeActiveBreadcrumb() {
    if (sceneObject()->activeInHierarchy()) _seen = true;
    for (BreadcrumbAsset* asset : relevantBreadcrumbs())
        if (asset) asset->DisableIfEnabled();
}

// The argument is ignored: any wallet change may alter which kind is enabled.
void Breadcrumb::OnWalletChanged(const std::string&) { Refresh(); }

void Breadcrumb::EnableBreadcrumb() { sceneObject()->SetActive(true); }

void Breadcrumb::DisableBreadcrumb() { sceneObject()->SetActive(false); }

// A second start keeps the running pulse and its timer; restarting would hold the colours near the
// originals, since Refresh calls this every frame. The checks further down also let ApplyPulse use
// the background and the first target colour without testing them.
void Breadcrumb::StartBackgroundAnimation() {
    if (_currentBackgroundAnimation) {
        _animateBackground = true;
        return;
    }
    // A pulse with nothing to animate ends at its first step; it is not
    // started, so no handle outlives it.
    if (!_breadcrumbButtonBackground || _targetGradientColors.empty() || _originalGradientColors.empty()) return;
    _currentBackgroundAnimation = Vellgate::Core::App::RoutineUtil::StartRoutine(Pulse());
}

// Also valid with no pulse running; it then just writes the original colours again.
void Breadcrumb::StopBackgroundAnimation() {
    _animateBackground = false;
    if (_currentBackgroundAnimation) {
        Vellgate::Core::App::RoutineUtil::StopRoutine(_currentBackgroundAnimation);
        _currentBackgroundAnimation = {};
    }
    if (_breadcrumbButtonBackground) RestoreColors();
}

// The timer climbs from 0 to 1.5, falls to 0.2 or just below, then climbs again, one step per
// frame. So the first rise starts at the original colours, while later cycles never quite return
// to them.
Engine::Routine Breadcrumb::Pulse() {
    _timer = 0.0f;
    _animateBackground = true;
    _pulsingIn = true;
    while (true) {
        if (!_animateBackground) {
            _currentBackgroundAnimation = {};
            co_return;
        }
        _timer += Engine::Time::deltaTime() * (_pulsingIn ? 1.0f : -1.0f);
        // Keeps a long frame inside the cycle: a timer of 1.4 plus a step of 0.5 becomes 1.5, not
        // 1.9, so the blend never overshoots and the upper turn is not missed.
        _timer = std::clamp(_timer, 0.0f, _animationDuration);
        if (std::fabs(_timer - _animationDuration) < 1e-5f) _pulsingIn = false;
        else if (_timer <= PulseFloor) _pulsingIn = true;
        // Turns seconds into a blend factor: 0.75 of 1.5 gives 0.5, halfway to the target.
        ApplyPulse(_timer / _animationDuration);
        co_yield nullptr;
    }
}

// Writes the first two gradient keys at most; further keys keep their original colour. Blending
// starts from the originals each time, not from the last result, so no error builds up over many
// frames.
void Breadcrumb::ApplyPulse(float t) {
    const std::size_t keys = std::min<std::size_t>(2, _currentGradientColors.size());
    for (std::size_t i = 0; i < keys; ++i) {
        // With fewer targets than keys the original serves as its own target. One target colour
        // and two keys, for example, means that the second key does not change.
        const Engine::Color target =
            i < _targetGradientColors.size() ? _targetGradientColors[i] : _originalGradientColors[i];
        _currentGradientColors[i].color = BlendColor(_originalGradientColors[i], target, t);
    }
    if (_breadcrumbButtonHighlight)
        _breadcrumbButtonHighlight->setColor(BlendColor(_originalHighlightColor, _targetHighlightColor, t));
    // The volume has no target of its own and follows the first gradient target.
    if (_breadcrumbButtonVolume)
        _breadcrumbButtonVolume->setColor(BlendColor(_originalVolumeColor, _targetGradientColors[0], t));
    Engine::Gradient gradient = _breadcrumbButtonBackground->effectGradient();
    gradient.setColorKeys(_currentGradientColors);
    _breadcrumbButtonBackground->setEffectGradient(std::move(gradient));
    _breadcrumbButtonBackground->SetVerticesDirty();
}

void Breadcrumb::RestoreColors() {
    const std::size_t keys = std::min({std::size_t{2}, _currentGradientColors.size(), _originalGradientColors.size()});
    // With no captured key colours nothing is written, so before Awake the highlight and volume
    // cannot receive default values as if they were originals.
    if (keys == 0) return;
    for (std::size_t i = 0; i < keys; ++i)
        _currentGradientColors[i].color = _originalGradientColors[i];
    if (_breadcrumbButtonHighlight) _breadcrumbButtonHighlight->setColor(_originalHighlightColor);
    if (_breadcrumbButtonVolume) _breadcrumbButtonVolume->setColor(_originalVolumeColor);
    Engine::Gradient gradient = _breadcrumbButtonBackground->effectGradient();
    gradient.setColorKeys(_currentGradientColors);
    _breadcrumbButtonBackground->setEffectGradient(std::move(gradient));
    _breadcrumbButtonBackground->SetVerticesDirty();
}

// Scene references move to the clone's own objects. The listed assets are not mapped and stay
// shared with the template.
void Breadcrumb::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _breadcrumbAnchor = map.Map(_breadcrumbAnchor);
    _breadcrumbButtonBackground = map.Map(_breadcrumbButtonBackground);
    _breadcrumbButtonHighlight = map.Map(_breadcrumbButtonHighlight);
    _breadcrumbButtonVolume = map.Map(_breadcrumbButtonVolume);
    _breadcrumbButtonTopAnchor = map.Map(_breadcrumbButtonTopAnchor);
}

void Breadcrumb::Reflect(Engine::TypeBuilder<Breadcrumb>& t) {
    t.Name("Breadcrumb")
        .Base<Engine::Behaviour>()
        .Field("_allowIconBreadcrumb", &Breadcrumb::_allowIconBreadcrumb)
        .Field("_breadcrumbAnchor", &Breadcrumb::_breadcrumbAnchor)
        .Field("_allowBackgroundBreadcrumb", &Breadcrumb::_allowBackgroundBreadcrumb)
        .Field("_breadcrumbButtonBackground", &Breadcrumb::_breadcrumbButtonBackground)
        .Field("_breadcrumbButtonHighlight", &Breadcrumb::_breadcrumbButtonHighlight)
        .Field("_breadcrumbButtonVolume", &Breadcrumb::_breadcrumbButtonVolume)
        .Field("_allowSpeechBubbleBreadcrumb", &Breadcrumb::_allowSpeechBubbleBreadcrumb)
        .Field("_breadcrumbButtonTopAnchor", &Breadcrumb::_breadcrumbButtonTopAnchor)
        .Field("_relevantBreadcrumbs", &Breadcrumb::_relevantBreadcrumbs)
        .Method("InitializeType", &Breadcrumb::InitializeType);
}

} // namespace Vellgate::UI::Menu

/*
 * Drives the vault box by coroutines that share one handle: showing, hiding and counting up each
 * go through StartExclusive, which ends the routine before. Init copies the class-wide sources
 * into the instance, so InitializeType has to come first, then Init, then SetVaultType, which
 * reads those copies. ShowDisplay activates the object before its slide, and HideRoutine
 * deactivates it once the slide out has ended. CountUpRoutine nests the icon's pulse and only then
 * changes the label.
 */
#include "ui/run/VaultDisplay.h"

#include "core/util/Easings.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"

#include <algorithm>
#include <string>

namespace Vellgate::UI::Run {

using Vellgate::Core::Util::Easings;

namespace {

VaultDisplay::VaultIconSource& IconSource() {
    static VaultDisplay::VaultIconSource source;
    return source;
}

VaultDisplay::VaultCountSource& CountSource() {
    static VaultDisplay::VaultCountSource source;
    return source;
}

int OverlayColorId() {
    static const int id = Engine::Shader::PropertyToID(VaultDisplay::OverlayColorProperty);
    return id;
}

void SetScale(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale(Engine::Vector3(scale));
}

} // namespace

// An instance that has already run Init keeps its old copies until its next Init.
void VaultDisplay::InitializeType(VaultIconSource vaultIcon, VaultCountSource vaultCount) {
    IconSource() = std::move(vaultIcon);
    CountSource() = std::move(vaultCount);
}

void VaultDisplay::ResetForTests() {
    IconSource() = nullptr;
    CountSource() = nullptr;
}

void VaultDisplay::Init() {
    SetPosition(_boxOutPosition);
    _iconSource = IconSource();
    _countSource = CountSource();
    SetOverlayAlpha(0.0f);
    sceneObject()->SetActive(false);
}

void VaultDisplay::SetVaultType(Hideout::Upgrades::VaultType type) {
    _displayingType = type;
    if (_vaultImage && _iconSource) _vaultImage->setSprite(_iconSource(type));
    if (_label) _label->setText(std::to_string(OwnedCount()));
}

int VaultDisplay::OwnedCount() const { return _countSource ? _countSource(_displayingType) : 0; }

void VaultDisplay::ShowDisplay() {
    // Activated first, since StartExclusive starts nothing on an inactive object.
    sceneObject()->SetActive(true);
    StartExclusive(ShowRoutine());
}

void VaultDisplay::HideDisplay() { StartExclusive(HideRoutine()); }

void VaultDisplay::AddVault() {
    if (!sceneObject()->activeInHierarchy()) return;
    StartExclusive(CountUpRoutine());
}

// The old routine is stopped and its handle emptied before the activity check, so a refused start
// still leaves isAnimating false.
void VaultDisplay::StartExclusive(Engine::Routine routine) {
    if (_addVaultRoutine) StopRoutine(_addVaultRoutine);
    _addVaultRoutine = {};
    // An inactive display runs nothing (the hide of an unshown box).
    if (!sceneObject()->activeInHierarchy()) return;
    _addVaultRoutine = StartRoutine(std::move(routine));
}

void VaultDisplay::SetPosition(float x) {
    if (!_rootTransform) return;
    Engine::Vector2 position = _rootTransform->anchoredPosition();
    position.x = x;
    _rootTransform->setAnchoredPosition(position);
}

void VaultDisplay::SetOverlayAlpha(float alpha) {
    _overlayAlpha = alpha;
    if (_vaultImage && _vaultImage->material())
        _vaultImage->material()->SetColor(OverlayColorId(), Engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

// A tween of the box's anchored X from where it is, on scaled frame time.
Engine::Routine VaultDisplay::SlideBox(float to) {
    // Read from the rect, not from a fixed end, so a slide that interrupts another goes on from
    // where the box stands. With the default values and linear curve, sliding in from 0 to -118
    // puts the box at -59 after 0.15 of 0.3 seconds.
    const float from = _rootTransform ? _rootTransform->anchoredPosition().x : to;
    for (float t = 0.0f; t < _boxAnimationDuration;) {
        co_yield nullptr;
        t += Engine::Time::deltaTime();
        SetPosition(from + (to - from) * _boxAnimationCurve.Evaluate(std::min(t / _boxAnimationDuration, 1.0f)));
    }
    // Lands exactly on the target whatever the curve's last value; a duration of zero skips the
    // loop and jumps here.
    SetPosition(to);
}

Engine::Routine VaultDisplay::ShowRoutine() { co_yield SlideBox(_boxInPosition); }

Engine::Routine VaultDisplay::HideRoutine() {
    co_yield SlideBox(_boxOutPosition);
    // Emptied before the object goes inactive, so isAnimating is false and a later start has no
    // finished routine to stop.
    _addVaultRoutine = {};
    sceneObject()->SetActive(false);
}

Engine::Routine VaultDisplay::CountUpRoutine() {
    // The vault just won reaches the save only at the end of the run.
    const int count = OwnedCount() + 1;
    // The label keeps the old number during the pulse; with 4 owned it is then scaled to nothing
    // and grows back as 5, so the change of text is not seen.
    co_yield CollectedPulse();
    Engine::Transform* label = _label ? _label->sceneObject()->transform() : nullptr;
    SetScale(label, 0.0f);
    if (_label) _label->setText(std::to_string(count));
    for (float t = 0.0f; t < _labelAnimationTime;) {
        co_yield nullptr;
        t += Engine::Time::deltaTime();
        SetScale(label, _labelAnimationCurve.Evaluate(std::min(t / _labelAnimationTime, 1.0f)));
    }
    SetScale(label, 1.0f);
}

// The loops write a value before yielding and end short of their last one, so the resting scale
// and the clear overlay are set explicitly afterwards. The icon grows from 1.0 towards 1.3 and
// then returns.
Engine::Routine VaultDisplay::CollectedPulse() {
    SetScale(_vaultIcon, 1.0f);
    for (float t = 0.0f; t < JumpDuration; t += Engine::Time::deltaTime()) {
        SetScale(_vaultIcon, 1.0f + ScaleDifference * Easings::CubicEaseOut(t / JumpDuration));
        co_yield nullptr;
    }
    for (float t = 0.0f; t < JumpDuration; t += Engine::Time::deltaTime()) {
        SetScale(_vaultIcon, 1.0f + ScaleDifference * (1.0f - Easings::BackEaseInOut(t / JumpDuration)));
        co_yield nullptr;
    }
    SetScale(_vaultIcon, 1.0f);
    if (_vaultImpactParticle) {
        // Stopped and cleared first, so particles left from an earlier vault do not mix with the
        // new burst.
        _vaultImpactParticle->Stop(true);
        _vaultImpactParticle->Clear();
        _vaultImpactParticle->Play();
    }
    for (float t = 0.0f; t < FlashDuration; t += Engine::Time::deltaTime()) {
        // Starts at alpha 1.0 and eases down towards 0.3; the line after the loop takes away the
        // rest at once.
        SetOverlayAlpha(0.3f + 0.7f * (1.0f - Easings::QuadraticEaseOut(t / FlashDuration)));
        co_yield nullptr;
    }
    SetOverlayAlpha(0.0f);
}

// Pointers into the box are remapped to the clone's own parts; a new pointer field needs a line
// here too, or the clone would move the original's widgets.
void VaultDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rootTransform = map.Map(_rootTransform);
    _label = map.Map(_label);
    _vaultIcon = map.Map(_vaultIcon);
    _vaultImage = map.Map(_vaultImage);
    _vaultTargetTransform = map.Map(_vaultTargetTransform);
    _vaultImpactParticle = map.Map(_vaultImpactParticle);
}

void VaultDisplay::Reflect(Engine::TypeBuilder<VaultDisplay>& t) {
    t.Name("VaultDisplay")
        .Base<Engine::Behaviour>()
        .Field("_rootTransform", &VaultDisplay::_rootTransform)
        .Field("_label", &VaultDisplay::_label)
        .Field("_vaultIcon", &VaultDisplay::_vaultIcon)
        .Field("_vaultImage", &VaultDisplay::_vaultImage)
        .Field("_vaultTargetTransform", &VaultDisplay::_vaultTargetTransform)
        .Field("_vaultImpactParticle", &VaultDisplay::_vaultImpactParticle)
        .Field("_boxInPosition", &VaultDisplay::_boxInPosition)
        .Field("_boxOutPosition", &VaultDisplay::_boxOutPosition)
        .Field("_boxAnimationDuration", &VaultDisplay::_boxAnimationDuration)
        .Field("_boxAnimationCurve", &VaultDisplay::_boxAnimationCurve)
        .Field("_labelAnimationTime", &VaultDisplay::_labelAnimationTime)
        .Field("_labelAnimationCurve", &VaultDisplay::_labelAnimationCurve);
}

} // namespace Vellgate::UI::Run

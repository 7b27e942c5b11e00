/*
 * Turns requests about the runner model's looks into calls on its effects, timers, trail, matcap
 * blender and dazed stars. Parts are optional: a null one makes its request a no-op, and just the
 * missing stars are logged. Some switches ignore a repeated "on" while their effect plays, so that
 * it isn't started again. The danger, hack bomb and cocoon switches also record what was last
 * asked for, whether or not an effect exists to show it.
 */
#include "rendering/CharacterModelVFX.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/CharacterTrail.h"
#include "rendering/MatcapBlender.h"
#include "rendering/PowerupVFXTimer.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

namespace {

// Compared with a collision type cast to its integer value, so it has to stay in step with that
// enum.
constexpr std::int32_t StraightHigh = 2;

// Accepts null so callers can pass optional effects unchecked. It doesn't look at whether the
// effect already plays: a second "on" calls Play again, and switches that must avoid this test
// isPlaying() first.
void SetActive(VFX* effect, bool on) {
    if (!effect) return;
    if (on) effect->Play(0.0f);
    else effect->Stop();
}

} // namespace

// Created on the first call and shared by all instances.
const std::shared_ptr<Core::Logging::Log>& CharacterModelVFX::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("CharacterModelVFX");
    return instance;
}

void CharacterModelVFX::Reflect(Engine::TypeBuilder<CharacterModelVFX>& t) {
    t.Name("CharacterModelVFX")
        .Base<Engine::Behaviour>()
        .Field("_dazedStarsObject", &CharacterModelVFX::_dazedStarsObject)
        .Field("_aroundHeadStarsTransform", &CharacterModelVFX::_aroundHeadStarsTransform)
        .Field("_fallUnderStarsTransform", &CharacterModelVFX::_fallUnderStarsTransform)
        .Field("_magnetTransform", &CharacterModelVFX::_magnetTransform)
        .Field("_matcapBlender", &CharacterModelVFX::_matcapBlender);
}

// Replaces each pointer with its counterpart from the map, so that a clone works on its own parts.
// A new pointer member to a part of the model needs an entry here too, or a clone could go on
// driving the object it was copied from. The first loop runs over the addresses of the members,
// which lets it write the mapped value back.
void CharacterModelVFX::OnCloned(const Engine::CloneMap& map) {
    for (VFX** effect : {&_characterMagnetModel, &_powerGloveEffect, &_powerGloveExpiringEffect,
                         &_slowFallWingSuitModel, &_doubleJumpBootsEffect, &_doubleJumpBootsGlowEffect,
                         &_slowFallWingSuitTrailEffect, &_dangerEffect, &_cocoonModelEffect, &_whirlWindEffect})
        *effect = map.Map(*effect);
    for (VFX*& bomb : _hackBombs)
        bomb = map.Map(bomb);
    _doubleJumpTimer = map.Map(_doubleJumpTimer);
    _magnetTimer = map.Map(_magnetTimer);
    _characterTrail = map.Map(_characterTrail);
    _matcapBlender = map.Map(_matcapBlender);
    _dazedStarsObject = map.Map(_dazedStarsObject);
    _aroundHeadStarsTransform = map.Map(_aroundHeadStarsTransform);
    _fallUnderStarsTransform = map.Map(_fallUnderStarsTransform);
    _magnetTransform = map.Map(_magnetTransform);
}

// Falls back in order: the magnet effect's own transform, then the designer's anchor, then this
// object's transform.
Engine::Transform* CharacterModelVFX::magnetTransform() const {
    if (_characterMagnetModel && _characterMagnetModel->transform()) return _characterMagnetModel->transform();
    return _magnetTransform ? _magnetTransform : transform();
}

void CharacterModelVFX::ToggleCharacterTrail(bool on) {
    if (_characterTrail) _characterTrail->setEnabled(on);
}

void CharacterModelVFX::SetBlendMatcap(const Engine::Texture* texture) {
    if (_matcapBlender) _matcapBlender->SetBlendMatcap(texture);
}

void CharacterModelVFX::ToggleMatcapPulse(bool on) {
    if (_matcapBlender) _matcapBlender->ToggleMatcapPulse(on);
}

void CharacterModelVFX::FullyBlendMatcap() {
    if (_matcapBlender) _matcapBlender->SetBlendValue(1.0f);
}

void CharacterModelVFX::SoftDisableMatcapBlending() {
    if (_matcapBlender) _matcapBlender->SoftDisableBlend();
}

// Switching off stops the normal glow alone; the expiring one has its own switch. An "on" dropped
// because the expiring glow plays is not remembered, so the normal glow needs a new request
// afterwards.
void CharacterModelVFX::SetPowerGlovesActive(bool on) {
    if (!on) return SetActive(_powerGloveEffect, false);
    // The expiring glow stands in for the normal one until the gloves end.
    if (_powerGloveExpiringEffect && _powerGloveExpiringEffect->isPlaying()) return;
    SetActive(_powerGloveEffect, true);
}

void CharacterModelVFX::SetPowerGlovesExpiring(bool on) {
    if (on && _powerGloveExpiringEffect && _powerGloveExpiringEffect->isPlaying()) return;
    SetActive(_powerGloveExpiringEffect, on);
}

void CharacterModelVFX::SetSlowFallWingSuitActive(bool on) {
    if (on && _slowFallWingSuitModel && _slowFallWingSuitModel->isPlaying()) return;
    SetActive(_slowFallWingSuitModel, on);
}

void CharacterModelVFX::ToggleMagnetActive(bool on) {
    if (!_magnetTimer) return;
    if (on) _magnetTimer->PlayVFX();
    else _magnetTimer->StopVFX();
}

// The collision type matters only when switching on: value 2 picks the fall-under anchor, any
// other value the one around the head. Switching off leaves the stars under their last anchor.
void CharacterModelVFX::ToggleDazedStarsActive(bool on, Run::Character::CollisionType collisionType) {
    if (!_dazedStarsObject) {
        log()->Error("Dazed star object not set on current selected character", sceneObject());
        return;
    }
    if (on) {
        Engine::Transform* anchor = static_cast<std::int32_t>(collisionType) == StraightHigh
                                        ? _fallUnderStarsTransform
                                        : _aroundHeadStarsTransform;
        // Without an anchor the stars still show, at whatever place they had before.
        if (anchor) {
            // The local position is relative to the parent, so it is zeroed after the new parent
            // is set, which puts the stars exactly on the anchor. Both happen before activation,
            // so they don't appear at the old place first.
            _dazedStarsObject->transform()->SetParent(anchor, false);
            _dazedStarsObject->transform()->setLocalPosition(Engine::Vector3{0.0f});
        }
    }
    _dazedStarsObject->SetActive(on);
}

void CharacterModelVFX::ToggleDangerEffectActive(bool active) {
    // Recorded before the early return, so the flag follows the request even if the effect is
    // already playing.
    _dangerEffectActive = active;
    if (active && _dangerEffect && _dangerEffect->isPlaying()) return;
    SetActive(_dangerEffect, active);
}

void CharacterModelVFX::ToggleDoubleJumpBoostEffectActive(bool on) { SetActive(_doubleJumpBootsEffect, on); }
void CharacterModelVFX::ToggleDoubleJumpBootsGlowActive(bool on) { SetActive(_doubleJumpBootsGlowEffect, on); }
void CharacterModelVFX::ToggleSlowFallWingSuitEffectActive(bool on) { SetActive(_slowFallWingSuitTrailEffect, on); }

// Plays the first bombs of the list and stops the rest: with three bombs and a count of 2, indexes
// 0 and 1 play and 2 stops. A count above the list size plays them all, though the stored number
// stays as given. The index is cast to int to keep the comparison signed; a negative count then
// stops every bomb instead of turning into a huge unsigned number.
void CharacterModelVFX::ToggleHackBombsActive(int numberOfBallsActive) {
    _hackBombsActive = numberOfBallsActive;
    for (std::size_t i = 0; i < _hackBombs.size(); ++i)
        SetActive(_hackBombs[i], static_cast<int>(i) < numberOfBallsActive);
}

void CharacterModelVFX::ToggleCocoonModelActive(bool active) {
    _cocoonModelActive = active;
    SetActive(_cocoonModelEffect, active);
}

void CharacterModelVFX::ToggleWhirlWindEffectActive(bool on) { SetActive(_whirlWindEffect, on); }

} // namespace Vellgate::Rendering

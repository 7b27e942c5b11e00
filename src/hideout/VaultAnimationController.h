#pragma once
// The vault model's animations as the vault celebration drives them: the
// tap flag of its wiggle, the open trigger, the rays and background colour
// once it is open, the glow fading when the last reward is out, and the
// star burst of each reward.
//
// IsOpen: with an animator, its current state is _openStateName and at
// least 80 % played; without one the opening runs on its own clock of
// _openDuration seconds (tweened, so it advances headless), open from
// 80 % of it. Before TriggerOpen the vault is closed. TriggerClose does
// nothing (the model stays open under the overview).

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class CloneMap;
class ParticleSystem;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class VaultAnimationController : public Engine::Behaviour {
public:
    static constexpr float OpenAt = 0.8f;

    VaultAnimationController() = default;
    VaultAnimationController(const VaultAnimationController& other);
    ~VaultAnimationController() override;

    // Designer data.
    Engine::Animator* _animator = nullptr;
    std::string _openStateName = "Open";
    std::string _tapParameter = "Tap";
    std::string _openTrigger = "Open";
    float _openDuration = 0.5f;
    Engine::SceneObject* _rays = nullptr;
    Engine::ParticleSystem* _starParticles = nullptr;

    bool IsOpen() const;
    void SetTap(bool isTapped);
    void TriggerOpen();
    void TriggerClose() {}
    void PlayEffects();
    void KillGlow();
    void PlayStarEffect();
    void SetStarLifetime(float lifetime);

    bool tapped() const { return _tapped; }
    bool openTriggered() const { return _openTriggered; }
    bool effectsPlaying() const { return _effectsPlaying; }
    bool glowKilled() const { return _glowKilled; }
    int starEffectsPlayed() const { return _starEffectsPlayed; }
    float starLifetime() const { return _starLifetime; }

    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultAnimationController>& t);

private:
    bool _tapped = false;
    bool _openTriggered = false;
    bool _effectsPlaying = false;
    bool _glowKilled = false;
    int _starEffectsPlayed = 0;
    float _starLifetime = 0.0f;
    std::shared_ptr<float> _openProgress = std::make_shared<float>(0.0f);
    std::shared_ptr<Engine::Tween> _openClock;
};

} // namespace Vellgate::Hideout

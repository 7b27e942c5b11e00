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
//
// The lights take the vault's colour through each renderer's own property
// block ("_Color"), so renderers sharing a material are coloured one by one:
// enabling hides the background rays in that colour and the two centre
// glows in black; PlayEffects fades the rays in from black (0.2 s);
// KillGlow fades the ray glow to clear and the rays to black (0.5 s) and the
// ray glow's material colour to clear (1 s); every star effect plays the
// stars and flashes the centre glow (to the colour) and its boost (to
// white) in 0.1 s and back to black in 0.2 s.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class CloneMap;
class MeshRenderer;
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
    static constexpr const char* ColorProperty = "_Color";

    VaultAnimationController() = default;
    VaultAnimationController(const VaultAnimationController& other);
    ~VaultAnimationController() override;

    // Designer data.
    Engine::Animator* _animator = nullptr;
    std::string _openStateName = "open";
    std::string _tapParameter = "tap";
    std::string _openTrigger = "open";
    float _openDuration = 0.5f;
    Engine::SceneObject* _rays = nullptr;
    Engine::ParticleSystem* _starParticles = nullptr;
    Engine::MeshRenderer* _backgroundRays = nullptr;
    Engine::MeshRenderer* _centerGlow = nullptr;
    Engine::MeshRenderer* _centerGlowBoost = nullptr;
    Engine::MeshRenderer* _rayRenderer = nullptr;
    Engine::ParticleSystem* _rayParticles = nullptr;
    std::vector<Engine::ParticleSystem*> _stars;
    Engine::Color _vaultColor{1.0f, 1.0f, 1.0f, 1.0f};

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
    const Engine::Color& targetColor() const { return _targetColor; }

    // Colours one renderer through its own property block.
    void SetRendererColor(Engine::MeshRenderer& renderer, Engine::Color color);
    // Fades a renderer from one colour to another over duration seconds.
    std::shared_ptr<Engine::Tween> DoColor(Engine::MeshRenderer* renderer, Engine::Color from, Engine::Color to,
                                           float duration, std::function<void()> onComplete = nullptr);

    void OnEnable() override;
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
    Engine::Color _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vellgate::Hideout

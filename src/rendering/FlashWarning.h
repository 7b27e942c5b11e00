#pragma once
// The flashing headlight of a moving obstacle: while the runner is in the
// same lane (the whole units of the two x positions match) and within
// _flashDistance ahead or behind and _heightDifferenceBuffer up or down,
// it blinks in cycles (opposite of the default for _flashDuration, default
// for _flashInterval, the warning sound and opposite again for
// _flashDuration, default for _flashWaitTime; game seconds), starting a
// new cycle only while that still holds. Otherwise it shows its default
// (_lightsOnByDefault: its renderer and direct children on or off).
// The warning sound plays at most once per Init, and only in the same
// lane. The owning obstacle calls Init with the runner when it is set up
// and Cleanup when its chunk goes.
//
// The sound (_warningAudio, a definition's name as the obstacles' sounds
// name theirs) is made when the light wakes, follows it, and is given back
// when it is destroyed; without a definition or a sound maker (tests,
// tools) the warning is silent.

#include "engine/scene/Behaviour.h"
#include "interactables/ObstacleSound.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class FlashWarning : public Engine::Behaviour {
public:
    FlashWarning() = default;
    FlashWarning(const FlashWarning& other)
        : Engine::Behaviour(other), _flashDistance(other._flashDistance),
          _heightDifferenceBuffer(other._heightDifferenceBuffer), _flashWaitTime(other._flashWaitTime),
          _flashInterval(other._flashInterval), _flashDuration(other._flashDuration),
          _lightsOnByDefault(other._lightsOnByDefault), _warningAudio(other._warningAudio) {}

    void Init(const Engine::Transform* runner);
    void Cleanup();
    bool ShouldFlash() const;
    bool SameLane() const;
    bool flashing() const { return _phase != Phase::Idle; }
    bool lightsOn() const { return _lightsOn; }
    bool hasPlayedAudio() const { return _hasPlayedAudio; }
    bool warningAudioExists() const { return _warningAudioInstance.exists(); }
    bool warningAudioPlaying() const { return _warningAudioInstance.isPlaying(); }

    float _flashDistance = 15.0f;
    float _heightDifferenceBuffer = 5.0f;
    float _flashWaitTime = 0.3f;
    float _flashInterval = 0.2f;
    float _flashDuration = 0.2f;
    bool _lightsOnByDefault = true;
    std::string _warningAudio;

    static void Reflect(Engine::TypeBuilder<FlashWarning>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Phase { Idle, FirstFlash, Interval, SecondFlash, Wait };
    void SetLights(bool on);
    void Enter(Phase phase);
    void PlayWarning();

    const Engine::Transform* _runner = nullptr;
    Engine::MeshRenderer* _thisRenderer = nullptr;
    std::vector<Engine::SceneObject*> _children;
    Phase _phase = Phase::Idle;
    double _phaseStart = 0.0;
    bool _hasPlayedAudio = false;
    bool _lightsOn = true;
    Interactables::ObstacleSound _warningAudioInstance;
};

} // namespace Vellgate::Rendering

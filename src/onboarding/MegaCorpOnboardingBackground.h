#pragma once
// The animated city backdrop: after a start delay the skyline rises, then
// the bridge, then both flanks of towers slide in together from the sides
// (one slide-in time each); a woosh plays 0.1 s after each of the first
// three slides starts (the right flank, moving with the left, adds none).
// onFinished comes when the towers are in: with the defaults 0.4 + 3 * 0.4
// = 1.6 s after Play. Meanwhile the two drones bob up and down for ever and
// drift towards their marks; their moves are offsets, so bob and drift add
// up.
//
// End kills the drone tweens without completing them: a drone on its way
// stays short of its mark. The slide-in goes on, bound to this instance's
// object: it dies with the instance and never writes a destroyed rect.
// Without a tween runner Play reports finished at once and nothing moves.

#include "onboarding/OnboardingBackground.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class RectTransform;
class Sequence;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::Onboarding {

class MegaCorpOnboardingBackground : public OnboardingBackground {
public:
    static constexpr float WooshDelay = 0.1f;

    // Designer data.
    Engine::RectTransform* _leftMegaCorpBuildings = nullptr;
    Engine::RectTransform* _rightMegaCorpBuildings = nullptr;
    Engine::RectTransform* _skylineContainer = nullptr;
    Engine::RectTransform* _bridge = nullptr;
    float _slideInTime = 0.4f;
    float _startDelay = 0.4f;
    Engine::RectTransform* _leftDroneContainer = nullptr;
    Engine::RectTransform* _leftDroneTarget = nullptr;
    Engine::RectTransform* _rightDroneContainer = nullptr;
    Engine::RectTransform* _rightDroneTarget = nullptr;
    std::string _startAudioDefinition;
    std::string _buildingWooshAudioDefinition;

    // Records the designed places, moves the parts out of the picture and
    // makes the two sounds.
    void Init() override;
    void Play(std::function<void()> onFinished) override;
    void End() override;

    const std::shared_ptr<Engine::Sequence>& slideIn() const { return _slideIn; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MegaCorpOnboardingBackground>& t);

private:
    void StartDrone(Engine::RectTransform* drone, Engine::RectTransform* target, float bob, float bobDelay,
                    float driftDuration, float driftDelay);

    float _skylineContainerStartY = 0.0f;
    float _bridgeContainerStartY = 0.0f;
    float _leftBuildingStartX = 0.0f;
    float _rightBuildingStartX = 0.0f;
    std::shared_ptr<UI::Core::IUISound> _startAudioInstance;
    std::shared_ptr<UI::Core::IUISound> _buildingWooshAudioInstance;
    std::shared_ptr<Engine::Sequence> _slideIn;
};

} // namespace Vellgate::Onboarding

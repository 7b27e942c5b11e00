#pragma once
// Drives the piggy-bank model of the opening celebration: the opening
// clip (the animator's trigger "TriggerCelebration"), its opened event
// (the opening effect grows in over 0.2 s) and its end event (the opening
// counts as ended and the piggy-bank service replays the main menu
// button's unlock animation), then the keys growing out of the bank
// (after _keysScaleUpStartDelay, over _keysScaleUpDuration) while the bank
// sinks to _piggyBankMoveDownTargetY. Durations are divided by the speed
// modifier, which also sets the animator's playback speed.
//
// PlayOpeningAnimation waits for the end event at most the opening clip's
// length (the clip _openingClipName of the animator's controller; 0 when
// it has none) plus 1 s; past that it goes on as if the event had come,
// replay included, so a clip without its end event cannot hold the
// celebration.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class Animator;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::Onboarding {

class PiggyBankCelebrationAnimationEvents;

class PiggyBankCelebrationAnimation : public Engine::Behaviour {
public:
    static constexpr const char* TriggerCelebration = "TriggerCelebration";
    static constexpr float OpenVfxDuration = 0.2f;
    static constexpr float EndEventGrace = 1.0f;

    PiggyBankCelebrationAnimation() = default;
    PiggyBankCelebrationAnimation(const PiggyBankCelebrationAnimation& other);

    // Designer data.
    Engine::Animator* _piggyBankAnimator = nullptr;
    PiggyBankCelebrationAnimationEvents* _piggyBankCelebrationEvents = nullptr;
    Engine::SceneObject* _openVFX = nullptr;
    Engine::SceneObject* _keysContainer = nullptr;
    Engine::SceneObject* _keysSceneObject = nullptr;
    std::string _openingClipName = "piggybank_open";
    float _keysScaleUpDuration = 0.1f;
    float _keysScaleUpStartDelay = 0.1f;
    float _piggyBankMoveDownTargetY = -2.0f;
    float _piggyBankMoveDownDuration = 3.0f;

    void Init();
    void Terminate();
    Engine::Routine PlayOpeningAnimation();
    void SetupKeysModel();
    void ShowKeysModel();
    void MovePiggyBankDown();
    void TriggerOpenPiggyBankAnimation();
    void EnableOpenVFX();
    void OnOpeningAnimationFinished();
    void SetSpeedModifier(float newSpeedModifier);

    bool openingAnimationEnded() const { return _openingAnimationEnded; }
    float speedModifier() const { return _speedModifier; }
    // The longest PlayOpeningAnimation waits for the end event.
    float endEventBound() const;

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankCelebrationAnimation>& t);

private:
    bool _openingAnimationEnded = false;
    float _speedModifier = 1.0f;
    Engine::Subscription _opened;
    Engine::Subscription _openingEnded;
};

} // namespace Vellgate::Onboarding

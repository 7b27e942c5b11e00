#pragma once
// Celebrates the opened piggy bank: the model breaks open (its
// PiggyBankCelebrationAnimation), the keys rise while the bank sinks and
// the amount earned (the piggy-bank service's latest amount) grows in.
//
// Content animation: the keys set up, _startWaitDelay, the opening
// animation to its end event (bounded, see PiggyBankCelebrationAnimation),
// _waitDelayAfterOpening, the keys shown and the bank moved down while the
// amount scales in (_amountScaleDuration, out-back _amountScaleOvershoot),
// then _endWaitDelay. Each duration is divided by the speed at its use:
// 1, or _clickedSpeedModifier from the first tap on (which also speeds the
// model's animator; later taps change nothing more). The opening sound
// plays 1.4 s after the flow starts, or 1.4 x _clickedSpeedModifier when
// tapped before that (the delay grows).
//
// Without PiggyBankCelebrationAnimation on the model the error
// "PiggyBankCelebrationAnimation couldn't be found on the celebration
// template" is logged, the opening is skipped and the amount shows.

#include "engine/reflect/Provider.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Label;
class Transform;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::Onboarding {

class PiggyBankCelebrationAnimation;

class PiggyBankOpeningCelebrationFlow final : public GeneralCelebrationFlow {
public:
    static constexpr float OpeningSoundDelay = 1.4f;

    PiggyBankOpeningCelebrationFlow();
    PiggyBankOpeningCelebrationFlow(const PiggyBankOpeningCelebrationFlow& other);
    ~PiggyBankOpeningCelebrationFlow() override;

    // Designer data.
    Engine::Label* _amountLabel = nullptr;
    Engine::Image* _amountImage = nullptr;
    Engine::Transform* _amountLayout = nullptr;
    float _startWaitDelay = 0.2f;
    float _waitDelayAfterOpening = 0.0f;
    float _amountScaleDuration = 0.2f;
    float _amountScaleOvershoot = 1.7f;
    float _endWaitDelay = 0.2f;
    float _clickedSpeedModifier = 1.2f;
    std::string _openingAudioDefinition;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;
    Engine::Routine Flow() override;
    void Clicked() override;

    float durationSpeedModifier() const { return _tapped ? _clickedSpeedModifier : 1.0f; }
    PiggyBankCelebrationAnimation* piggyBankCelebrationAnimation() const { return _piggyBankCelebrationAnimation; }
    // When the opening sound is due, in seconds from the flow's start.
    float openingSoundDelay() const { return _openingSoundDelay; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankOpeningCelebrationFlow>& t);

protected:
    Engine::Routine ContentAnimation() override;

private:
    Engine::Routine Wait(float seconds);

    bool _tapped = false;
    float _openingSoundDelay = 0.0f;
    std::uint64_t _openingSound = 0;
    PiggyBankCelebrationAnimation* _piggyBankCelebrationAnimation = nullptr;
    std::unique_ptr<UI::Core::IUISound> _openingAudioInstance;
};

} // namespace Vellgate::Onboarding

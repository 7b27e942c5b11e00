#pragma once
// The celebration flow of a better challenge medal. Init shows the event's
// title, icon and the run's score (the score layout and the reward block
// start at scale 0, the moving icons hidden). The content animation puts
// the status bar in manual mode at the coins and keys from before the
// goals' rewards, grows the score layout, then walks every reward of every
// achieved goal in order: the rank (the goal medal's name), the medal's
// sprite, the amount and the icon (the override for its kind, else its
// own), and the medal's sound (number min(tier, sounds), none for tier 0).
// Between rewards of one goal only the loot part fades out and in; when
// the goal changes, the whole block with its medal. Coins and keys fly
// into the status bar and count up; other kinds, and amounts of 0, fly
// nothing. After a last unscaled 0.5 s the status bar is hidden.
//
// A tap halves every later transition (0.2 s) and pause (0.5 s) and
// doubles the icons' speed; the final 0.5 s stays. DoEnd hands the status
// bar back to the wallet (manual mode off, refreshed).
//
// Fails: an entry that is not a ChallengeMedalPresentationObject is an
// ArgumentError "Value must be a ChallengeMedalPresentationObject" from
// Init, which the popup logs and drops.

#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Transform;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyData;
class CurrencyParameters;
class Loot;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Events {
class IChallengeEventGoal;
}

namespace Vellgate::UI::Core {
class IconOverride;
class IUISound;
class MovingIcon;
} // namespace Vellgate::UI::Core

namespace Vellgate::Onboarding {

class ChallengeMedalPresentationObject;

class ChallengeMedalCelebrationFlow final : public GeneralCelebrationFlow {
public:
    static constexpr float TappedSpeedUpModifier = 0.5f;
    static constexpr float TransitionDuration = 0.2f;
    static constexpr float RewardPause = 0.5f;
    static constexpr float RewardGroupDelay = 0.1f;
    static constexpr float FinalWait = 0.5f;

    ChallengeMedalCelebrationFlow();
    ChallengeMedalCelebrationFlow(const ChallengeMedalCelebrationFlow& other);
    ~ChallengeMedalCelebrationFlow() override;

    // Designer data.
    Engine::Transform* _rewardRoot = nullptr;
    Engine::Label* _rankLabel = nullptr;
    Engine::Label* _rewardAmountLabel = nullptr;
    Engine::Image* _rewardMedal = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::CanvasGroup* _rewardCanvasGroup = nullptr;
    Engine::CanvasGroup* _rewardLootCanvasGroup = nullptr;
    UI::Core::MovingIcon* _movingCoinIcon = nullptr;
    UI::Core::MovingIcon* _movingKeyIcon = nullptr;
    Engine::RectTransform* _movingIconStart = nullptr;
    Economy::CurrencyData* _currencyData = nullptr;
    // Set in code: the icon-override table is no content asset yet.
    UI::Core::IconOverride* _lootIconOverrides = nullptr;
    Engine::Label* _challengeEventTitle = nullptr;
    Engine::Transform* _scoreLayout = nullptr;
    Engine::Label* _scoreLabel = nullptr;
    Engine::Image* _scoreIcon = nullptr;
    std::vector<std::string> _rewardSounds;
    float _movingIconSpeed = 2.0f;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void Clicked() override;
    void DoEnd() override;

    float currentSpeedUpModifier() const { return _currentSpeedUpModifier; }
    // The transition time now: 0.2 s, halved once tapped.
    float transitionTime() const { return _currentSpeedUpModifier * TransitionDuration; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeMedalCelebrationFlow>& t);

protected:
    Engine::Routine ContentAnimation() override;

private:
    void ShowReward(const LiveOps::Events::IChallengeEventGoal& goal, const Economy::Loot& reward);
    Engine::Routine FlyCurrency(int fromAmount, int toAmount, Economy::CurrencyParameters* currency,
                                UI::Core::MovingIcon* icon);

    const ChallengeMedalPresentationObject* _medalPayload = nullptr;
    float _currentSpeedUpModifier = 1.0f;
    std::vector<std::unique_ptr<UI::Core::IUISound>> _rewardSoundInstances;
};

} // namespace Vellgate::Onboarding

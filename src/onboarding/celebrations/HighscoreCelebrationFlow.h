#pragma once
// Celebrates a new high score at the end of a normal run. Init (at the
// popup's showing) unlocks the single-player leaderboard when it is still
// locked and submits the score (the entry's reward amount); the
// leaderboard pays every newly passed rank then, once. The content
// animation presents those ranks lowest first: name, reward amount and
// sprite, one reward sound each (the last sound repeats), and flies each
// rank's reward as coins into the status bar, counting the coin label up
// from the wallet's coins before the run (keys shown as before the run).
// A tap halves every later duration and doubles the icon's speed; the
// final 0.5 s wait is unscaled, then the status bar is hidden. DoEnd hands
// the status bar back (manual mode off, refreshed).
//
// Fails: an entry that is not a HighscorePresentationObject is an
// ArgumentError from Init, before anything is submitted (the popup drops
// it; the leaderboard pays those ranks at its next start instead).

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "ui/core/LabelLocalization.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyData;
}

namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
class SinglePlayerLeaderboardEntry;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::UI::Core {
class IUISound;
class MovingIcon;
} // namespace Vellgate::UI::Core

namespace Vellgate::Onboarding {

class HighscoreCelebrationFlow final : public GeneralCelebrationFlow {
public:
    static constexpr float TappedSpeedUpModifier = 0.5f;

    HighscoreCelebrationFlow();
    HighscoreCelebrationFlow(const HighscoreCelebrationFlow& other);
    ~HighscoreCelebrationFlow() override;

    // Designer data.
    Engine::Transform* _highscoreRewardRoot = nullptr;
    Engine::Label* _rankLabel = nullptr;
    Engine::Label* _rewardAmountLabel = nullptr;
    UI::Core::LabelLocalization _achievedLabelLocalization;
    Engine::RectTransform* _medalContainer = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::CanvasGroup* _highscoreContentCanvasGroup = nullptr;
    UI::Core::MovingIcon* _movingIcon = nullptr;
    Engine::RectTransform* _movingIconStart = nullptr;
    Economy::CurrencyData* _currencyData = nullptr;
    std::vector<std::string> _rewardAudioDefinitions;
    std::string _coinImpactAudioDefinition;
    float _movingIconSpeed = 2.0f;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void Clicked() override;
    void DoEnd() override;

    float currentSpeedUpModifier() const { return _currentSpeedUpModifier; }
    const std::vector<const LiveOps::Progression::SinglePlayerLeaderboardEntry*>& rewardsGained() const {
        return _rewardsGained;
    }

    // The leaderboard every instance submits to; the composition root
    // calls it once at start-up.
    static void InitializeType(Engine::Provider<LiveOps::Progression::ISinglePlayerLeaderboardService> leaderboard);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HighscoreCelebrationFlow>& t);

protected:
    Engine::Routine ContentAnimation() override;

private:
    void ShowEntry(const LiveOps::Progression::SinglePlayerLeaderboardEntry& entry);
    void PlayRewardSound(std::size_t index);
    Engine::Routine WaitScaled(float seconds);

    float _currentSpeedUpModifier = 1.0f;
    std::vector<const LiveOps::Progression::SinglePlayerLeaderboardEntry*> _rewardsGained;
    int _coinAmountBeforeRewards = 0;
    int _keyAmountBeforeRewards = 0;
    std::vector<std::unique_ptr<UI::Core::IUISound>> _rewardAudioInstances;
    std::unique_ptr<UI::Core::IUISound> _coinImpactAudioInstance;
};

} // namespace Vellgate::Onboarding

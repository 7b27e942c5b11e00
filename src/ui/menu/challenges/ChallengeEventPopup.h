#pragma once
// The popup of one challenge event (the popup registry's
// challengeEventPopup), opened with the event: header art, gradient and
// highlight from the event, its name, the personal best and medal (or the
// description), the medal bar with the next goal's box, the attempts area,
// the time until the event ends and the play button.
//
// Medal bar, per entry in array order against the earned medal's tier:
// entries at or below it are achieved and the bar takes the last one's
// value; the entry one tier above is next; the others future. Without an
// earned medal the wood medal's entry is next and the bar stays at 0. The
// next indicator wears _persian at 0.5 above the silver tier, 0.3 below it
// and, at the silver tier, 0.5 when a goal of that tier has more than one
// reward, else 0.3. No next entry: the box shows the completed state.
//
// Bottom line: under _countdownEndsSoonThresholdInMinutes minutes left the
// ends-soon colour and "BonusEventTimerEndsSoon", else the normal colour
// and "BonusEventTimerEndsIn". When the countdown finishes while it shows:
// the overlay, "BonusEventExpiredHeader" and the expired container (once
// per showing), and the play button expires.
//
// Only wallet changes with the source "EnergyService" refresh the play
// button; so does the attempts area when attempts come back. Every
// subscription made at a showing is removed when the popup has hidden.

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "ui/core/PopupOf.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
class IChallengeEventGoal;
class Medal;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class Countdown;
class Gradient3;
class SetGradientColor;
class SetGraphicColor;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Challenges {

class ChallengeAttemptsUIHandler;
class ChallengeEventPlayButton;
class ChallengeMedalButtonUIHandler;
class ChallengeRewardDetailsBox;

struct ChallengeEventPopupPayload {
    std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent;
};

// One medal on the bar (designer data).
struct ChallengeEventPopupMedalInfo {
    LiveOps::Events::Medal* _medal = nullptr;
    ChallengeMedalButtonUIHandler* _progressButton = nullptr;
    float _progressBarValueWhenMedalIsEarned = 0.0f;

    static void Reflect(Engine::TypeBuilder<ChallengeEventPopupMedalInfo>& t);
};

class ChallengeEventPopup : public Core::PopupOf<ChallengeEventPopupPayload> {
public:
    using Payload = ChallengeEventPopupPayload;
    using MedalInfo = ChallengeEventPopupMedalInfo;

    ChallengeEventPopup() = default;
    ChallengeEventPopup(const ChallengeEventPopup& other);

    // Designer data.
    Engine::Label* _titleText = nullptr;
    Engine::Label* _descriptionText = nullptr;
    Engine::SceneObject* _eventIcon = nullptr;
    Engine::Image* _eventChallengeIcon = nullptr;
    Engine::Label* _yourBestText = nullptr;
    Engine::RectTransform* _personalBestRectTransform = nullptr;
    Engine::Vector3 _personalBestDescriptionPosition{};
    Engine::Vector3 _personalBestScorePosition{};
    Engine::Label* _personalBestText = nullptr;
    Core::BaseLayout* _personalBestAlign = nullptr;
    Engine::Image* _challengeIcon = nullptr;
    Engine::Image* _personalBestMedalImage = nullptr;
    Core::UISlider* _progressSlider = nullptr;
    ChallengeRewardDetailsBox* _rewardDetailsBox = nullptr;
    ChallengeEventPlayButton* _playButton = nullptr;
    std::vector<MedalInfo> _medals;
    ChallengeAttemptsUIHandler* _attemptsComponent = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::Label* _bottomDescriptionLabel = nullptr;
    Engine::Label* _activeCountdownLabel = nullptr;
    Core::Countdown* _activeCountdown = nullptr;
    Core::BaseLayout* _activeCountdownLayout = nullptr;
    Core::BaseLayout* _bottomLayout = nullptr;
    Core::SetGraphicColor* _countdownTimeLabelColorSetter = nullptr;
    int _countdownEndsSoonThresholdInMinutes = 0;
    Engine::SceneObject* _expiredContainer = nullptr;
    Core::ColorAsset* _persian = nullptr;
    Core::ColorAsset* _countdownTimeNormalColor = nullptr;
    Core::ColorAsset* _countdownTimeEndsSoonColor = nullptr;
    LiveOps::Events::Medal* _woodMedal = nullptr;
    LiveOps::Events::Medal* _silverMedal = nullptr;
    Engine::Image* _headerImage = nullptr;
    Core::SetGradientColor* _backgroundGradientColorSetter = nullptr;
    Core::Gradient3* _backgroundGradient = nullptr;
    Core::SetGraphicColor* _highlightColorSetter = nullptr;

    // The rule of the bottom line: less than the threshold's minutes left.
    static bool EndsSoon(Engine::TimeSpan timeLeft, int thresholdInMinutes) {
        return timeLeft.totalMinutes() < thresholdInMinutes;
    }
    // The bottom line for the time left now (also each countdown update).
    void SetBottomLabel();
    bool endsSoon() const { return _endsSoon; }
    int timesExpired() const { return _timesExpired; }

    static void InitializeType(Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Online::IDateTimeProvider> dateTimeProvider);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeEventPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void SetPersonalBox();
    void SetMedalsAndProgress();
    const LiveOps::Events::IChallengeEventGoal* GoalOfTier(int tier) const;
    float NextOpacity(int tier) const;
    void EndTimerStep();
    void Expire();
    void RefreshPlayButton();

    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<LiveOps::Events::IChallengeEvent> _challengeEvent;
    std::optional<Engine::DateTime> _periodEnd;
    int _timerCharCount = 0;
    bool _endsSoon = false;
    bool _expired = false;
    int _timesExpired = 0;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _attemptsRegained;
    Engine::Subscription _walletChanged;
};

} // namespace Vellgate::UI::Menu::Challenges

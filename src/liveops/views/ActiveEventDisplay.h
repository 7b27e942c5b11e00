#pragma once
// One running event in the event hub: a challenge event (attempts left,
// personal best, earned medal, the rewards of the goals above that medal
// and, at the diamond medal, the bonus-XP sprite) or a bonus event
// (progress, claimable and completed states, the rewards of its locked
// tiers). Both show the event's look and a countdown to the end of its
// period, in the ending-soon colour when the minutes left are at most
// _endingSoonThresholdInMinutes (decided once, at Init). The attempts
// label never shows fewer than 0 attempts left. A tap hides the badges and
// opens the event's own popup (challengeEventPopup or bonusEventPopup,
// with the event).
//
// The attempts impact effect and the next-frame layout pass run on the
// global runner and stop touching a card that is gone.

#include "engine/base/DateTime.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Events {
class IBonusEvent;
class IChallengeEvent;
class IEvent;
class Medal;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class Countdown;
class GlowEffect;
class IUISystem;
class SetGradientColor;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views {

class ActiveEventDisplay : public Engine::Behaviour {
public:
    ActiveEventDisplay();
    // A copy (an instantiated template) takes the designer data only.
    ActiveEventDisplay(const ActiveEventDisplay& other);
    ~ActiveEventDisplay() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _newBreadcrumb = nullptr;
    Engine::Transform* _scaleContainer = nullptr;
    Engine::Image* _whiteOverlay = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    UI::Core::SetGraphicColor* _highlightColorSetter = nullptr;
    UI::Core::SetGradientColor* _backgroundGradientSetter = nullptr;
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _descriptionLabel = nullptr;
    Engine::Label* _progressHeaderLabel = nullptr;
    Engine::Label* _progressLabel = nullptr;
    Engine::Image* _progressIcon = nullptr;
    UI::Core::BaseLayout* _progressLayout = nullptr;
    UI::Core::BaseLayout* _rewardsLayout = nullptr;
    Engine::Image* _rewardImageOriginal = nullptr;
    UI::Core::Countdown* _endCountdown = nullptr;
    UI::Core::SetGraphicColor* _endCountdownColorSetter = nullptr;
    Engine::Label* _endCountdownTimerLabel = nullptr;
    UI::Core::BaseLayout* _endCountdownLayout = nullptr;
    Engine::SceneObject* _attemptsAvailableContainer = nullptr;
    Engine::Label* _attemptsLabel = nullptr;
    Engine::SceneObject* _attemptsImpactEffect = nullptr;
    float _attemptsImpactEffectStartDelay = 0.0f;
    Engine::SceneObject* _claimableBreadcrumb = nullptr;
    UI::Core::GlowEffect* _pulsatingGlow = nullptr;
    Engine::SceneObject* _bonusEventCompletedState = nullptr;
    Engine::Label* _completedStateTitleLabel = nullptr;
    Engine::SceneObject* _normalState = nullptr;
    Engine::Image* _medalImage = nullptr;
    Events::Medal* _diamondMedal = nullptr;
    std::string _bonusXpSprite;
    Localization::StringIDKey _attemptsLabelFormatKey;
    Localization::StringIDKey _progressHeaderKey;
    Localization::StringIDKey _personalBestHeaderKey;
    UI::Core::ColorAsset* _normalAttemptsColor = nullptr;
    UI::Core::ColorAsset* _missingAttemptsColor = nullptr;
    UI::Core::ColorAsset* _normalCountdownColor = nullptr;
    UI::Core::ColorAsset* _endingSoonCountdownColor = nullptr;
    float _endingSoonThresholdInMinutes = 60.0f;

    void Init(Events::IEvent* event, const Localization::IStrings& strings, UI::Core::IUISystem* uiSystem,
              std::function<void()> onEventExpired, std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider);
    void Showed();
    void OnClicked();
    void PlayActivatedEffect();

    Events::IEvent* event() const { return _event; }
    // The sprites of the reward icons made at Init, in their order.
    const std::vector<std::string>& rewardSprites() const { return _rewardSprites; }
    bool endingSoon() const { return _endingSoon; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ActiveEventDisplay>& t);

protected:
    void OnDestroy() override;

private:
    void InitChallenge(Events::IChallengeEvent& challenge, const Localization::IStrings& strings);
    void InitBonus(Events::IBonusEvent& bonus, const Localization::IStrings& strings);
    void AddRewardIcon(const std::string& sprite);
    void OnCountdownUpdated();
    void SetGlow(bool on);

    UI::Core::IUISystem* _uiSystem = nullptr;
    Events::IEvent* _event = nullptr;
    Events::IChallengeEvent* _challengeEvent = nullptr;
    Events::IBonusEvent* _bonusEvent = nullptr;
    std::function<void()> _onEventExpired;
    std::vector<std::string> _rewardSprites;
    std::size_t _lastCountdownLength = 0;
    bool _playImpactOnShowed = false;
    bool _endingSoon = false;
    std::shared_ptr<bool> _alive;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views

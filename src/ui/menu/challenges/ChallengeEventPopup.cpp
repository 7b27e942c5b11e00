/*
 * Shows a challenge event in a popup: header, personal best or description, medal progress,
 * attempts, play button and time left. Loaded fetches the services, Showing fills the parts from
 * the payload's event and subscribes to the countdown, the attempts area and the wallet, and Hid
 * drops those subscriptions. In between, countdown updates reach the bottom label through
 * EndTimerStep, and regained attempts or energy changes reach RefreshPlayButton. Expire closes the
 * event for the current showing, and _expired then blocks timer steps until the next Showing
 * clears it. The Set helpers use _challengeEvent unchecked, relying on Showing to return early
 * when it is null.
 */
#include "ui/menu/challenges/ChallengeEventPopup.h"

#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/services/events/Medal.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/Gradient3.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeMedalButtonUIHandler.h"
#include "ui/menu/challenges/ChallengeRewardDetailsBox.h"

#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {
// Shared by all popups of this type and filled by position in InitializeType, so the member order
// has to match its initializer list.
struct EventPopupTypeState {
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Online::IDateTimeProvider> dateTimeProvider;
};
EventPopupTypeState& EventPopupState() {
    static EventPopupTypeState state;
    return state;
}
void SetPartActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Overload for labels, images and other components: it switches the whole object the component
// sits on, and does nothing if either is null.
void SetPartActive(Engine::Component* component, bool active) {
    if (component && component->sceneObject()) component->sceneObject()->SetActive(active);
}
// The two opacities NextOpacity chooses between for the medal to be earned next.
constexpr float NextOpacityHigh = 0.5f;
constexpr float NextOpacityLow = 0.3f;
} // namespace

void ChallengeEventPopupMedalInfo::Reflect(Engine::TypeBuilder<ChallengeEventPopupMedalInfo>& t) {
    using M = ChallengeEventPopupMedalInfo;
    t.Name("ChallengeEventPopupMedalInfo")
        .Field("_medal", &M::_medal)
        .Field("_progressButton", &M::_progressButton)
        .Field("_progressBarValueWhenMedalIsEarned", &M::_progressBarValueWhenMedalIsEarned);
}

// Copies the designer data only; the event, services, subscriptions and expiry state start fresh.
// The copied scene pointers refer to the template's parts until OnCloned has run.
ChallengeEventPopup::ChallengeEventPopup(const ChallengeEventPopup& o)
    : Core::PopupOf<Payload>(o), _titleText(o._titleText), _descriptionText(o._descriptionText),
      _eventIcon(o._eventIcon), _eventChallengeIcon(o._eventChallengeIcon), _yourBestText(o._yourBestText),
      _personalBestRectTransform(o._personalBestRectTransform),
      _personalBestDescriptionPosition(o._personalBestDescriptionPosition),
      _personalBestScorePosition(o._personalBestScorePosition), _personalBestText(o._personalBestText),
      _personalBestAlign(o._personalBestAlign), _challengeIcon(o._challengeIcon),
      _personalBestMedalImage(o._personalBestMedalImage), _progressSlider(o._progressSlider),
      _rewardDetailsBox(o._rewardDetailsBox), _playButton(o._playButton), _medals(o._medals),
      _attemptsComponent(o._attemptsComponent), _overlay(o._overlay),
      _bottomDescriptionLabel(o._bottomDescriptionLabel), _activeCountdownLabel(o._activeCountdownLabel),
      _activeCountdown(o._activeCountdown), _activeCountdownLayout(o._activeCountdownLayout),
      _bottomLayout(o._bottomLayout), _countdownTimeLabelColorSetter(o._countdownTimeLabelColorSetter),
      _countdownEndsSoonThresholdInMinutes(o._countdownEndsSoonThresholdInMinutes),
      _expiredContainer(o._expiredContainer), _persian(o._persian),
      _countdownTimeNormalColor(o._countdownTimeNormalColor),
      _countdownTimeEndsSoonColor(o._countdownTimeEndsSoonColor), _woodMedal(o._woodMedal),
      _silverMedal(o._silverMedal), _headerImage(o._headerImage),
      _backgroundGradientColorSetter(o._backgroundGradientColorSetter), _backgroundGradient(o._backgroundGradient),
      _highlightColorSetter(o._highlightColorSetter) {}

void ChallengeEventPopup::InitializeType(Engine::Provider<Economy::Wallet> wallet,
                                         Engine::Provider<Online::IDateTimeProvider> dateTimeProvider) {
    EventPopupState() = {std::move(wallet), std::move(dateTimeProvider)};
}

void ChallengeEventPopup::ResetTypeForTests() { EventPopupState() = {}; }

// InitializeType has to come first. Without a wallet, energy changes do not refresh the play
// button; without a date provider, the ends-soon check is skipped.
void ChallengeEventPopup::Loaded() {
    Core::PopupOf<Payload>::Loaded();
    _wallet = EventPopupState().wallet ? EventPopupState().wallet() : nullptr;
    _dateTimeProvider = EventPopupState().dateTimeProvider ? EventPopupState().dateTimeProvider() : nullptr;
    // Init has to precede the UpdatePlayButton call in Showing, because clickable() reads the
    // energy service that Init fetches.
    if (_playButton) _playButton->Init(strings());
}

// The popup can be shown again for another event, so this resets what an earlier showing or Expire
// left behind before filling the parts.
void ChallengeEventPopup::Showing() {
    Core::PopupOf<Payload>::Showing();
    _challengeEvent = payload().challengeEvent;
    if (!_challengeEvent) return;
    std::optional<Vellgate::Core::Util::TimePeriod> period = _challengeEvent->GetActivePeriod();
    // Empty both when the event has no active period and when the period has no end.
    _periodEnd = period ? period->end() : std::nullopt;
    _expired = false;
    SetPartActive(_overlay, false);
    SetPartActive(_expiredContainer, false);
    // Zero makes the first timer step align the layouts as soon as either label holds text.
    _timerCharCount = 0;

    if (_headerImage) _headerImage->setSprite(_challengeEvent->headerImage());
    if (_backgroundGradientColorSetter) {
        _backgroundGradientColorSetter->setColorA(_challengeEvent->topGradientColor());
        _backgroundGradientColorSetter->setColorB(_challengeEvent->bottomGradientColor());
    }
    if (_backgroundGradient) _backgroundGradient->setGradientType(_challengeEvent->headerGradientType());
    if (_highlightColorSetter) _highlightColorSetter->setColor(_challengeEvent->highlightColor());
    if (_titleText) _titleText->setText(strings().Get(_challengeEvent->challengeNameKey()).value_or(""));

    SetPersonalBox();
    SetMedalsAndProgress();
    if (_attemptsComponent) _attemptsComponent->SetAttemptArea(_challengeEvent);
    if (_playButton) {
        // An earlier showing may have expired the button, and UpdatePlayButton reads this flag, so
        // it is cleared first.
        _playButton->SetExpired(false);
        _playButton->UpdatePlayButton(_challengeEvent);
    }

    SetPartActive(_activeCountdownLayout, true);
    SetBottomLabel();
    if (_activeCountdown) {
        // An event without an end hands the countdown the minimum date; SetBottomLabel then stays
        // with the plain ends-in text.
        _activeCountdown->setEnd(_periodEnd.value_or(Engine::DateTime::MinValue));
        // Assigning to the members replaces the subscriptions of an earlier showing. The lambdas
        // capture this popup by plain pointer.
        _countdownUpdated = _activeCountdown->onUpdated().Subscribe([this] { EndTimerStep(); });
        _countdownFinished = _activeCountdown->onFinished().Subscribe([this] { Expire(); });
    }
    // The attempts area publishes this after it has set itself again, so button and area change
    // together.
    if (_attemptsComponent)
        _attemptsRegained = _attemptsComponent->onAttemptsRegained().Subscribe([this] { RefreshPlayButton(); });
    if (_wallet)
        _walletChanged = _wallet->onChanged().Subscribe([this](const std::string& source) {
            // Other wallet changes, such as those from a different source, have no bearing on
            // whether the button is clickable.
            if (source == "EnergyService") RefreshPlayButton();
        });
    // Aligned last, when the texts and visible parts above are in place.
    if (_activeCountdownLayout) _activeCountdownLayout->Align();
    if (_bottomLayout) _bottomLayout->Align();
}

// After this a hidden popup no longer expires or refreshes its button. Showing subscribes again.
void ChallengeEventPopup::Hid() {
    Core::PopupOf<Payload>::Hid();
    _countdownUpdated = {};
    _countdownFinished = {};
    _attemptsRegained = {};
    _walletChanged = {};
}

// Chooses between two layouts of the same box: the personal best once a medal above tier 0 is
// earned, else the event's description. Both cases switch every part on or off, since the previous
// showing may have used the other one.
void ChallengeEventPopup::SetPersonalBox() {
    const LiveOps::Events::IMedal* earned = _challengeEvent->GetEarnedMedal();
    // A medal of tier 0 counts as no personal best here, though SetMedalsAndProgress still treats
    // it as earned.
    const bool best = earned && earned->tier() != 0;
    // The list type is spelled out because labels and images are different pointer types that only
    // share the Component base.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{_personalBestText, _challengeIcon,
                                                                             _yourBestText, _personalBestMedalImage})
        SetPartActive(part, best);
    SetPartActive(_descriptionText, !best);
    SetPartActive(_eventIcon, !best);
    if (best) {
        if (_yourBestText) _yourBestText->setText(strings().Get("EventDisplayYourBestHeader").value_or(""));
        if (_personalBestMedalImage) _personalBestMedalImage->setSprite(earned->sprite());
        if (_personalBestText) _personalBestText->setText(_challengeEvent->GetPersonalBest().value_or(""));
        if (_challengeIcon) _challengeIcon->setSprite(_challengeEvent->eventIcon());
        // Both branches set the position, so a box moved for one layout does not stay there for
        // the other.
        if (_personalBestRectTransform) _personalBestRectTransform->setLocalPosition(_personalBestScorePosition);
        if (_personalBestAlign) _personalBestAlign->Align();
    } else {
        if (_descriptionText) _descriptionText->setText(strings().Get(_challengeEvent->descriptionKey()).value_or(""));
        if (_eventChallengeIcon) _eventChallengeIcon->setSprite(_challengeEvent->eventIcon());
        if (_personalBestRectTransform) _personalBestRectTransform->setLocalPosition(_personalBestDescriptionPosition);
    }
}

// Gives null when no goal has the tier. The loop does not stop at a match, so the last of several
// goals with the same tier wins. The caller does not own the result.
const LiveOps::Events::IChallengeEventGoal* ChallengeEventPopup::GoalOfTier(int tier) const {
    const LiveOps::Events::IChallengeEventGoal* found = nullptr;
    for (const LiveOps::Events::IChallengeEventGoal* goal : _challengeEvent->GetGoals())
        if (goal && goal->medal() && goal->medal()->tier() == tier) found = goal;
    return found;
}

// Grades the next medal against the silver one. If silver is tier 2, tier 3 gives 0.5 and tier 1
// gives 0.3, while tier 2 itself gives 0.5 only if its goal has more than one reward.
float ChallengeEventPopup::NextOpacity(int tier) const {
    // Without a silver medal the threshold is 0, so tier 1 and up get the high opacity.
    const int silver = _silverMedal ? _silverMedal->tier() : 0;
    if (tier > silver) return NextOpacityHigh;
    if (tier < silver) return NextOpacityLow;
    for (const LiveOps::Events::IChallengeEventGoal* goal : _challengeEvent->GetGoals())
        if (goal && goal->medal() && goal->medal()->tier() == silver && goal->rewards().size() > 1)
            return NextOpacityHigh;
    return NextOpacityLow;
}

// Marks each medal button as achieved, next or future. With tier 1 earned and medals of tiers 0 to
// 3, tiers 0 and 1 are achieved, 2 is next and 3 is future. With nothing earned, the medal of
// _woodMedal's tier is next and the others are future.
void ChallengeEventPopup::SetMedalsAndProgress() {
    const LiveOps::Events::IMedal* earned = _challengeEvent->GetEarnedMedal();
    float bar = 0.0f;
    bool allDone = true;
    for (const MedalInfo& info : _medals) {
        if (!info._medal || !info._progressButton) continue;
        const int tier = info._medal->tier();
        // May be null when the event has no goal for this medal; the name is then empty and the
        // null goal is passed on to the details box.
        const LiveOps::Events::IChallengeEventGoal* goal = GoalOfTier(tier);
        const std::string name =
            goal && goal->medal() ? strings().Get(goal->medal()->displayNameKey()).value_or("") : std::string();
        if (earned) {
            if (earned->tier() >= tier) {
                info._progressButton->SetAsAchieved();
                // Each achieved medal overwrites the last value, so _medals has to be listed in
                // rising tier order for the bar to end at the highest one earned.
                bar = info._progressBarValueWhenMedalIsEarned;
                continue;
            }
            // Tiers have to be consecutive: only the one directly above the earned medal can be
            // next.
            if (tier != earned->tier() + 1) {
                info._progressButton->SetAsFuture();
                continue;
            }
        } else if (!_woodMedal || tier != _woodMedal->tier()) {
            info._progressButton->SetAsFuture();
            continue;
        }
        info._progressButton->SetAsNext(_persian, NextOpacity(tier));
        // A next medal means something is still to be won. If no entry gets this far, allDone
        // stays true and the box shows the completed state, which also happens with an empty medal
        // list.
        allDone = false;
        if (_rewardDetailsBox)
            _rewardDetailsBox->SetNextChallengeDetails(goal, info._medal->sprite(), *_challengeEvent, name);
    }
    if (_progressSlider) _progressSlider->setValue(bar);
    if (allDone && _rewardDetailsBox) _rewardDetailsBox->SetToChallengeCompletedState();
}

// Runs on showing and again on each timer step, so the text and colour change over while the popup
// is open. Without an end or a date provider the colour and _endsSoon are left as they were.
void ChallengeEventPopup::SetBottomLabel() {
    const char* key = "BonusEventTimerEndsIn";
    if (_periodEnd && _dateTimeProvider) {
        _endsSoon = EndsSoon(*_periodEnd - _dateTimeProvider->utcNow(), _countdownEndsSoonThresholdInMinutes);
        if (_endsSoon) key = "BonusEventTimerEndsSoon";
        if (_countdownTimeLabelColorSetter)
            _countdownTimeLabelColorSetter->setColor(_endsSoon ? _countdownTimeEndsSoonColor
                                                               : _countdownTimeNormalColor);
    }
    if (_bottomDescriptionLabel) _bottomDescriptionLabel->setText(strings().Get(key).value_or(""));
}

// Rewrites the bottom label on each update but aligns only when the combined text length changes.
// With 7 characters in the label, "10:00" makes 12 and "9:59" makes 11, so the layouts are
// aligned; "9:58" is 11 again and is skipped.
void ChallengeEventPopup::EndTimerStep() {
    // A late update would otherwise put the ends-in text back over the expired header.
    if (_expired) return;
    SetBottomLabel();
    const int count = static_cast<int>((_activeCountdownLabel ? _activeCountdownLabel->text().size() : 0) +
                                       (_bottomDescriptionLabel ? _bottomDescriptionLabel->text().size() : 0));
    if (count == _timerCharCount) return;
    _timerCharCount = count;
    if (_activeCountdownLayout) _activeCountdownLayout->Align();
    if (_bottomLayout) _bottomLayout->Align();
}

// Takes effect once per showing, as a repeated finish finds _expired already set. _timesExpired
// carries on across showings, since Showing does not reset it.
void ChallengeEventPopup::Expire() {
    if (_expired) return;
    _expired = true;
    ++_timesExpired;
    SetPartActive(_overlay, true);
    SetPartActive(_activeCountdownLayout, false);
    if (_bottomDescriptionLabel)
        _bottomDescriptionLabel->setText(strings().Get("BonusEventExpiredHeader").value_or(""));
    // Follows both the hiding of the countdown and the new header text, so the layout accounts for
    // both.
    if (_bottomLayout) _bottomLayout->Align();
    SetPartActive(_expiredContainer, true);
    if (_playButton) {
        // Set before the update, which reads the flag to make the button non-interactable. It
        // stays set, so a later RefreshPlayButton cannot enable the button again.
        _playButton->SetExpired(true);
        _playButton->UpdatePlayButton(_challengeEvent);
    }
}

void ChallengeEventPopup::RefreshPlayButton() {
    if (_playButton) _playButton->UpdatePlayButton(_challengeEvent);
}

// Points the copied scene references at the clone's own parts. A new scene pointer has to be added
// here as well as in the copy constructor and Reflect, or the clone would go on changing the
// template's part.
void ChallengeEventPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<Payload>::OnCloned(map);
    _titleText = map.Map(_titleText);
    _descriptionText = map.Map(_descriptionText);
    _eventIcon = map.Map(_eventIcon);
    _eventChallengeIcon = map.Map(_eventChallengeIcon);
    _yourBestText = map.Map(_yourBestText);
    _personalBestRectTransform = map.Map(_personalBestRectTransform);
    _personalBestText = map.Map(_personalBestText);
    _personalBestAlign = map.Map(_personalBestAlign);
    _challengeIcon = map.Map(_challengeIcon);
    _personalBestMedalImage = map.Map(_personalBestMedalImage);
    _progressSlider = map.Map(_progressSlider);
    _rewardDetailsBox = map.Map(_rewardDetailsBox);
    _playButton = map.Map(_playButton);
    // Only the button belongs to the scene copy; each entry's _medal keeps its copied pointer, as
    // do _woodMedal and _silverMedal.
    for (MedalInfo& info : _medals)
        info._progressButton = map.Map(info._progressButton);
    _attemptsComponent = map.Map(_attemptsComponent);
    _overlay = map.Map(_overlay);
    _bottomDescriptionLabel = map.Map(_bottomDescriptionLabel);
    _activeCountdownLabel = map.Map(_activeCountdownLabel);
    _activeCountdown = map.Map(_activeCountdown);
    _activeCountdownLayout = map.Map(_activeCountdownLayout);
    _bottomLayout = map.Map(_bottomLayout);
    _countdownTimeLabelColorSetter = map.Map(_countdownTimeLabelColorSetter);
    _expiredContainer = map.Map(_expiredContainer);
    _headerImage = map.Map(_headerImage);
    _backgroundGradientColorSetter = map.Map(_backgroundGradientColorSetter);
    _backgroundGradient = map.Map(_backgroundGradient);
    _highlightColorSetter = map.Map(_highlightColorSetter);
}

// Registers the designer data by name. Runtime state such as _expired and the subscriptions is
// left out.
void ChallengeEventPopup::Reflect(Engine::TypeBuilder<ChallengeEventPopup>& t) {
    using P = ChallengeEventPopup;
    t.Name("ChallengeEventPopup")
        .Base<Core::Popup>()
        .Field("_titleText", &P::_titleText)
        .Field("_descriptionText", &P::_descriptionText)
        .Field("_eventIcon", &P::_eventIcon)
        .Field("_eventChallengeIcon", &P::_eventChallengeIcon)
        .Field("_yourBestText", &P::_yourBestText)
        .Field("_personalBestRectTransform", &P::_personalBestRectTransform)
        .Field("_personalBestDescriptionPosition", &P::_personalBestDescriptionPosition)
        .Field("_personalBestScorePosition", &P::_personalBestScorePosition)
        .Field("_personalBestText", &P::_personalBestText)
        .Field("_personalBestAlign", &P::_personalBestAlign)
        .Field("_challengeIcon", &P::_challengeIcon)
        .Field("_personalBestMedalImage", &P::_personalBestMedalImage)
        .Field("_progressSlider", &P::_progressSlider)
        .Field("_rewardDetailsBox", &P::_rewardDetailsBox)
        .Field("_playButton", &P::_playButton)
        .Field("_medals", &P::_medals)
        .Field("_attemptsComponent", &P::_attemptsComponent)
        .Field("_overlay", &P::_overlay)
        .Field("_bottomDescriptionLabel", &P::_bottomDescriptionLabel)
        .Field("_activeCountdownLabel", &P::_activeCountdownLabel)
        .Field("_activeCountdown", &P::_activeCountdown)
        .Field("_activeCountdownLayout", &P::_activeCountdownLayout)
        .Field("_bottomLayout", &P::_bottomLayout)
        .Field("_countdownTimeLabelColorSetter", &P::_countdownTimeLabelColorSetter)
        .Field("_countdownEndsSoonThresholdInMinutes", &P::_countdownEndsSoonThresholdInMinutes)
        .Field("_expiredContainer", &P::_expiredContainer)
        .Field("_persian", &P::_persian)
        .Field("_countdownTimeNormalColor", &P::_countdownTimeNormalColor)
        .Field("_countdownTimeEndsSoonColor", &P::_countdownTimeEndsSoonColor)
        .Field("_woodMedal", &P::_woodMedal)
        .Field("_silverMedal", &P::_silverMedal)
        .Field("_headerImage", &P::_headerImage)
        .Field("_backgroundGradientColorSetter", &P::_backgroundGradientColorSetter)
        .Field("_backgroundGradient", &P::_backgroundGradient)
        .Field("_highlightColorSetter", &P::_highlightColorSetter)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges

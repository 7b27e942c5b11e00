/*
 * Shows a bonus event with its countdown, progress and reward cards, and claims and celebrates the
 * tiers the player picks. InitializeType stores providers shared by all popups; Loaded resolves
 * most of them and builds the cards, and Showing fills the cards from the payload's event. A
 * card's claim comes back through OnClaimReward, which claims from the event and starts
 * CelebrateTier. That routine shows the loot one by one and starts CountXpUp for season pass xp,
 * then waits for it through _isCountingXp. Both routines hold the popup by handle, as they can
 * outlive it.
 */
#include "ui/menu/challenges/BonusEventPopup.h"

#include "core/app/RoutineUtil.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/Loot.h"
#include "economy/SeasonPassXpLootParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IEarnHammersBonusEvent.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/events/BonusEventReward.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/challenges/BonusEventRewardCard.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"
#include "ui/run/SeasonPassDisplay.h"

#include <cmath>
#include <utility>

namespace Vellgate::UI::Menu::Challenges {

using LiveOps::Events::BonusEventRewardState;

namespace {
// Holds providers instead of instances, so a service is fetched only when a popup needs it.
struct BonusEventPopupProviders {
    Engine::Provider<Online::IDateTimeProvider> dateTime;
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass;
    Engine::Provider<IBriefPoster> briefs;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> drones;
    Engine::Provider<Economy::CurrencyData> currencies;
};
// The function-local static is built on first use, so it does not depend on the order in which
// other statics are initialised.
BonusEventPopupProviders& TheProviders() {
    static BonusEventPopupProviders providers;
    return providers;
}
template <class T>
std::shared_ptr<T> ResolvedFrom(const Engine::Provider<T>& provider) {
    // An unset provider gives null instead of being called, so a popup can load before
    // InitializeType has run; users of the result must cope with null.
    return provider ? provider() : nullptr;
}
void ShowPart(Engine::SceneObject* object, bool shown) {
    // Accepts null, so a layout may leave out optional parts.
    if (object) object->SetActive(shown);
}
} // namespace

// Copies the fields that Reflect lists and nothing else: cards, resolved services, subscriptions
// and the routines' flags start at their defaults, since they belong to one live popup. The copied
// pointers still name the source's objects until OnCloned maps them. A new reflected field has to
// be added here too, and in OnCloned if it points to a part of the popup.
BonusEventPopup::BonusEventPopup(const BonusEventPopup& o)
    : Core::PopupOf<Payload>(o), _cardsLayout(o._cardsLayout), _smallCardTemplate(o._smallCardTemplate),
      _bigCardTemplate(o._bigCardTemplate), _headerText(o._headerText), _timerContainer(o._timerContainer),
      _countdownTextLabel(o._countdownTextLabel), _countdownTimeLabel(o._countdownTimeLabel),
      _countdownTimeLabelColorSetter(o._countdownTimeLabelColorSetter),
      _countdownTimeNormalColor(o._countdownTimeNormalColor),
      _countdownTimeEndsSoonColor(o._countdownTimeEndsSoonColor),
      _countdownEndsSoonThresholdInMinutes(o._countdownEndsSoonThresholdInMinutes), _countdown(o._countdown),
      _countdownContainer(o._countdownContainer), _timeLeftLayout(o._timeLeftLayout), _footerLayout(o._footerLayout),
      _progressSlider(o._progressSlider), _progressBarIcon(o._progressBarIcon), _eventHeaderImage(o._eventHeaderImage),
      _headerGradientColorSetter(o._headerGradientColorSetter),
      _headerHighlightColorSetter(o._headerHighlightColorSetter), _tooltipSpeechBubble(o._tooltipSpeechBubble),
      _expiredContainer(o._expiredContainer), _expiredSound(o._expiredSound), _seasonPassDisplay(o._seasonPassDisplay),
      _onScreenRewardCelebration(o._onScreenRewardCelebration),
      _tapToContinueOnScreenCelebration(o._tapToContinueOnScreenCelebration), _touchGrab(o._touchGrab),
      _staticLocalizations(o._staticLocalizations) {}

void BonusEventPopup::InitializeType(Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                                     Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService,
                                     Engine::Provider<IBriefPoster> briefPoster,
                                     Engine::Provider<Economy::Wallet> wallet,
                                     Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> droneDeliveryManager,
                                     Engine::Provider<Economy::CurrencyData> currencyData) {
    // Replaces the whole set at once. A popup that is already loaded keeps the clock, wallet,
    // drone and currency services it resolved, but looks up the brief poster again when it shows.
    TheProviders() = {std::move(dateTimeProvider), std::move(seasonPassService),    std::move(briefPoster),
                      std::move(wallet),           std::move(droneDeliveryManager), std::move(currencyData)};
}

// Empties the shared providers, which would otherwise carry over from one test to the next.
void BonusEventPopup::ResetTypeForTests() { TheProviders() = {}; }

// A key without a translation is returned as the text itself, so a gap shows up on screen as the
// key's name.
std::string BonusEventPopup::Text(const std::string& key) { return strings().Get(key).value_or(key); }

void BonusEventPopup::Loaded() {
    Core::PopupOf<Payload>::Loaded();
    _dateTimeProvider = ResolvedFrom(TheProviders().dateTime);
    _wallet = ResolvedFrom(TheProviders().wallet);
    _droneDelivery = ResolvedFrom(TheProviders().drones);
    _currencies = ResolvedFrom(TheProviders().currencies);
    Core::LabelLocalizationExtension::SetLabels(_staticLocalizations, &strings());

    // Six small cards, a placeholder in the seventh place, the big card in
    // the eighth; the placeholder only holds the place for the alignment.
    auto* manager = Engine::SceneManager::active();
    // The grid and both templates are needed together; without one of them _cards stays empty, and
    // the loops over it simply do nothing.
    if (manager && _cardsLayout && _smallCardTemplate && _bigCardTemplate) {
        Engine::Transform* grid = _cardsLayout->transform();
        // The order of _cards decides which tier a card shows. The placeholder is never added to
        // the list, so with all components found, tiers 0 to 5 go to the small cards and tier 6 to
        // the big one.
        for (int i = 0; i < SmallCards; ++i)
            if (auto* card = manager->Instantiate(*_smallCardTemplate, grid)->GetComponent<BonusEventRewardCard>())
                _cards.push_back(card);
        Engine::SceneObject* placeholder = manager->Instantiate(*_smallCardTemplate, grid);
        if (auto* card = manager->Instantiate(*_bigCardTemplate, grid)->GetComponent<BonusEventRewardCard>())
            _cards.push_back(card);
        _cardsLayout->Align();
        // Has to follow Align: without the placeholder, the big card would be laid out in the
        // seventh place.
        manager->Destroy(placeholder);
    }

    // Looked up once and kept, because UpdateCountdownLabel needs these texts at each countdown
    // update.
    _eventExpiredString = Text("BonusEventTimerExpired");
    _eventEndsInString = Text("BonusEventTimerEndsIn");
    _eventEndsSoonString = Text("BonusEventTimerEndsSoon");
    if (_tapToContinueOnScreenCelebration)
        _tapToContinueOnScreenCelebration->setText(Text("CelebrationModuleTapToContinue"));
    if (_seasonPassDisplay) _seasonPassDisplay->Init(ResolvedFrom(TheProviders().seasonPass), &strings());
}

void BonusEventPopup::Showing() {
    Core::PopupOf<Payload>::Showing();
    // Hides what an earlier showing may have left visible. This comes before the early return, so
    // it also holds when the payload has no event.
    if (_seasonPassDisplay) _seasonPassDisplay->SetActive(false);
    ShowPart(_expiredContainer, false);
    _currentEvent = payload().bonusEvent;
    if (!_currentEvent) return;

    if (_headerText) _headerText->setText(Text(_currentEvent->titleKey()));
    if (_eventHeaderImage) _eventHeaderImage->setSprite(_currentEvent->headerImage());
    if (_headerGradientColorSetter) {
        _headerGradientColorSetter->setColorA(_currentEvent->bottomGradientColor());
        _headerGradientColorSetter->setColorB(_currentEvent->topGradientColor());
    }
    if (_headerHighlightColorSetter) _headerHighlightColorSetter->setColor(_currentEvent->highlightColor());

    const auto period = _currentEvent->GetActivePeriod();
    // An event without a period, or with an open end, counts as untimed: the timer is hidden and
    // the countdown is left alone.
    const bool timed = period && period->end().has_value();
    ShowPart(_timerContainer, timed);
    if (timed && _countdown) {
        _countdown->setEnd(*period->end());
        // The handlers capture this, so the subscriptions are kept as members and dropped in Hid;
        // assigning here also replaces those of an earlier showing.
        _countdownUpdated = _countdown->updated().Subscribe([this](Core::Countdown&) { OnCountdownUpdated(); });
        _countdownFinished = _countdown->finished().Subscribe([this](Core::Countdown&) { OnCountdownFinished(); });
    }

    if (_progressBarIcon) _progressBarIcon->setSprite(_currentEvent->eventIcon());
    if (_progressSlider) {
        _progressSlider->setValue(_currentEvent->GetProgress());
        _progressSlider->SetText(_currentEvent->GetProgressLabelText());
    }

    auto briefs = ResolvedFrom(TheProviders().briefs);
    const auto& tiers = _currentEvent->rewards();
    // Stops at the shorter list: nine tiers with seven cards fill the cards with tiers 0 to 6.
    // Each card gets the address of its tier, by which OnClaimReward finds the card again, so the
    // event's reward list must stay in place while the cards use it.
    for (std::size_t i = 0; i < tiers.size() && i < _cards.size(); ++i)
        _cards[i]->SetAndUpdateCardInfo(
            &strings(), _currentEvent->eventIcon(), &tiers[i], _currentEvent->GetRewardState(tiers[i].id()),
            [this](const LiveOps::Events::BonusEventReward& tier, Engine::RectTransform* icon) {
                OnClaimReward(tier, icon);
            },
            briefs.get(), _currentEvent->missingEventProgressText());

    // Sets the label at once instead of waiting for the countdown's first update.
    UpdateCountdownLabel();

    bool hammersCover = false;
    // The speech bubble is only for events about earning hammers, and needs the drone service, the
    // wallet and the hammer currency; in all other cases hammersCover stays false and the bubble
    // is hidden.
    if (dynamic_cast<LiveOps::Events::IEarnHammersBonusEvent*>(_currentEvent) && _droneDelivery && _wallet &&
        _currencies && _currencies->hammerParameters()) {
        int opened = 0;
        // Counts the crates already open; HammersCoverTheDay weighs this against the hammers held
        // and the total number of crates.
        for (int i = 0; i < _droneDelivery->crateCount(); ++i)
            opened += _droneDelivery->IsCrateOpen(i) ? 1 : 0;
        hammersCover = HammersCoverTheDay(opened, _wallet->GetCurrencyAmount(*_currencies->hammerParameters()),
                                          _droneDelivery->crateCount());
    }
    ShowPart(_tooltipSpeechBubble, hammersCover);
}

// Switches between the running and the expired texts. The running ones need an event with an end
// and a clock; if either is absent, the expired text is set and the time container hidden.
void BonusEventPopup::UpdateCountdownLabel() {
    const auto period = _currentEvent ? _currentEvent->GetActivePeriod() : std::nullopt;
    if (period && period->end() && _dateTimeProvider) {
        // Rounds down to whole minutes, so 14 minutes 59 seconds gives 14. Floor matters once the
        // end has passed: one second over gives -1, where the cast alone would give 0.
        const int minutesLeft =
            static_cast<int>(std::floor((*period->end() - _dateTimeProvider->utcNow()).totalMinutes()));
        ShowPart(_countdownContainer, true);
        // One result picks both text and colour, so the two cannot disagree.
        const bool soon = EndsSoon(minutesLeft, _countdownEndsSoonThresholdInMinutes);
        if (_countdownTextLabel) _countdownTextLabel->setText(soon ? _eventEndsSoonString : _eventEndsInString);
        if (_countdownTimeLabelColorSetter)
            _countdownTimeLabelColorSetter->setColor(soon ? _countdownTimeEndsSoonColor : _countdownTimeNormalColor);
    } else {
        if (_countdownTextLabel) _countdownTextLabel->setText(_eventExpiredString);
        ShowPart(_countdownContainer, false);
    }
    // Comes last, as the texts and the visible parts set above can change the footer's width.
    if (_footerLayout) _footerLayout->Align();
}

// Realigns the time row only when the length of its text changes. Going from "10:00" to "9:59"
// drops from 5 characters to 4 and aligns; going on to "9:58" does not. Without a label the length
// counts as 0.
void BonusEventPopup::OnCountdownUpdated() {
    const std::size_t length = _countdownTimeLabel ? _countdownTimeLabel->text().size() : 0;
    if (length != _countdownCharacterCount) {
        _countdownCharacterCount = length;
        if (_timeLeftLayout) _timeLeftLayout->Align();
    }
    UpdateCountdownLabel();
}

// Handles an event that ends while the popup is open: the cards are locked, the expired part
// appears, and the label is refreshed from the event's period as it is now.
void BonusEventPopup::OnCountdownFinished() {
    for (BonusEventRewardCard* card : _cards)
        card->LockCard();
    ShowPart(_expiredContainer, true);
    UpdateCountdownLabel();
    // An empty sound name means that the popup expires silently.
    if (!_expiredSound.empty())
        if (std::unique_ptr<Core::IUISound> sound = system().CreateSound(_expiredSound)) sound->Play();
}

void BonusEventPopup::Hid() {
    Core::PopupOf<Payload>::Hid();
    // Dropping both subscriptions keeps countdown events from reaching a hidden popup; Showing
    // subscribes again for a timed event.
    _countdownUpdated = {};
    _countdownFinished = {};
    if (_onScreenRewardCelebration) _onScreenRewardCelebration->Dismiss();
}

void BonusEventPopup::OnClaimReward(const LiveOps::Events::BonusEventReward& tier,
                                    Engine::RectTransform* iconTransform) {
    if (!_currentEvent) return;
    // Only a tier the event still offers is claimed and celebrated; the
    // card follows the event otherwise.
    if (_currentEvent->GetRewardState(tier.id()) != BonusEventRewardState::Claimable) {
        // The card is found by its tier's address, not by id, and refilled with the event's
        // present state and the same claim callback that Showing gives it.
        for (BonusEventRewardCard* card : _cards)
            if (card->rewardInfo() == &tier)
                card->SetAndUpdateCardInfo(
                    &strings(), _currentEvent->eventIcon(), &tier, _currentEvent->GetRewardState(tier.id()),
                    [this](const LiveOps::Events::BonusEventReward& t, Engine::RectTransform* icon) {
                        OnClaimReward(t, icon);
                    },
                    ResolvedFrom(TheProviders().briefs).get(), _currentEvent->missingEventProgressText());
        return;
    }
    // The claim comes before the celebration, so the reward does not depend on the routine running
    // to its end.
    _currentEvent->ClaimReward(tier);
    // The rewards are passed by value, so the routine has its own list and does not rely on the
    // tier staying alive between frames.
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        CelebrateTier(Engine::Handle<BonusEventPopup>(this), tier.rewards(), iconTransform));
}

// Ends the wait for the loot now on display, not the whole celebration: CelebrateTier clears the
// flag before each loot, so with three loots one call moves from the first to the second.
void BonusEventPopup::DismissOnScreenCelebration() {
    if (_onScreenRewardCelebration) _onScreenRewardCelebration->Dismiss();
    _onScreenCelebrationDismissed = true;
}

// Runs on the global runner; stops touching the popup once it is gone.
Engine::Routine BonusEventPopup::CelebrateTier(Engine::Handle<BonusEventPopup> self, std::vector<Economy::Loot> rewards,
                                               Engine::RectTransform* iconTransform) {
    if (!self) co_return;
    self->_isCelebrating = true;
    ShowPart(self->_touchGrab, true);
    // The tap hint is shown only when there is more than one loot to go through.
    if (self->_tapToContinueOnScreenCelebration)
        self->_tapToContinueOnScreenCelebration->sceneObject()->SetActive(rewards.size() > 1);
    self->statusBarManager().SetStatusBarMode(StatusBarMode::Default, false, false);
    for (const Economy::Loot& loot : rewards) {
        // All loots share one celebration object, so the next one waits until the previous display
        // has closed, even after a dismissal has set the flag.
        while (self && self->_onScreenRewardCelebration && self->_onScreenRewardCelebration->isShowing())
            co_yield nullptr;
        if (!self) co_return;
        self->_onScreenCelebrationDismissed = false;
        if (self->_onScreenRewardCelebration)
            self->_onScreenRewardCelebration->Show(loot, iconTransform, nullptr, true, std::nullopt);
        // Season pass xp counts up alongside the loot's own display, as a separate routine, so
        // this loop does not stop for it.
        if (dynamic_cast<const Economy::SeasonPassXpLootParameters*>(loot.parameters()))
            Vellgate::Core::App::RoutineUtil::StartRoutine(CountXpUp(self, loot.baseAmount(), loot.amount()));
        // Lets one frame pass after Show before isShowing is asked again.
        co_yield nullptr;
        // The wait ends when the display closes by itself, when it is dismissed, or when the popup
        // is gone; the last case is sorted out right after the loop, before self is used again.
        while (self && self->_onScreenRewardCelebration && self->_onScreenRewardCelebration->isShowing() &&
               !self->_onScreenCelebrationDismissed)
            co_yield nullptr;
        if (!self) co_return;
    }
    self->statusBarManager().SetStatusBarMode(StatusBarMode::None, false, false);
    // Keeps _touchGrab active until the xp count is over too. CountXpUp clears the flag as its
    // last step, and the handle test ends the wait if the popup goes first.
    while (self && self->_isCountingXp)
        co_yield nullptr;
    if (!self) co_return;
    ShowPart(self->_touchGrab, false);
    self->_isCelebrating = false;
}

Engine::Routine BonusEventPopup::CountXpUp(Engine::Handle<BonusEventPopup> self, int base, int total) {
    // Without a season pass display this returns before the flag is set, so CelebrateTier has
    // nothing to wait for.
    if (!self || !self->_seasonPassDisplay) co_return;
    self->_isCountingXp = true;
    self->_seasonPassDisplay->SetActive(true);
    // Splits the amount into the base and what comes on top: a base of 100 and a total of 150 are
    // passed as 100 and 50.
    self->_seasonPassDisplay->Showing(base, total - base);
    // Adds up frame times until the pause is reached, so it lasts at least XpStepPause, rounded up
    // to a whole frame. The loop does not touch the popup, so one handle check after it is enough.
    for (float waited = 0.0f; waited < XpStepPause; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    if (!self) co_return;
    co_yield self->_seasonPassDisplay->AnimateXpCountUp();
    for (float waited = 0.0f; waited < XpStepPause; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    if (!self) co_return;
    self->_seasonPassDisplay->SetActive(false);
    // Cleared only once the display is hidden, because CelebrateTier takes this as the end of the
    // count.
    self->_isCountingXp = false;
}

// Points the copied members at the clone's own objects; without this, a clone would change the
// labels and layouts of the popup it was copied from. The card templates, the two time colours,
// the threshold and the sound are left as copied.
void BonusEventPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<Payload>::OnCloned(map);
    _cardsLayout = map.Map(_cardsLayout);
    _headerText = map.Map(_headerText);
    _timerContainer = map.Map(_timerContainer);
    _countdownTextLabel = map.Map(_countdownTextLabel);
    _countdownTimeLabel = map.Map(_countdownTimeLabel);
    _countdownTimeLabelColorSetter = map.Map(_countdownTimeLabelColorSetter);
    _countdown = map.Map(_countdown);
    _countdownContainer = map.Map(_countdownContainer);
    _timeLeftLayout = map.Map(_timeLeftLayout);
    _footerLayout = map.Map(_footerLayout);
    _progressSlider = map.Map(_progressSlider);
    _progressBarIcon = map.Map(_progressBarIcon);
    _eventHeaderImage = map.Map(_eventHeaderImage);
    _headerGradientColorSetter = map.Map(_headerGradientColorSetter);
    _headerHighlightColorSetter = map.Map(_headerHighlightColorSetter);
    _tooltipSpeechBubble = map.Map(_tooltipSpeechBubble);
    _expiredContainer = map.Map(_expiredContainer);
    _seasonPassDisplay = map.Map(_seasonPassDisplay);
    _onScreenRewardCelebration = map.Map(_onScreenRewardCelebration);
    _tapToContinueOnScreenCelebration = map.Map(_tapToContinueOnScreenCelebration);
    _touchGrab = map.Map(_touchGrab);
    // The localization entries refer to labels as well, so they are mapped along with the single
    // members.
    Core::LabelLocalizationExtension::OnCloned(_staticLocalizations, map);
}

void BonusEventPopup::Reflect(Engine::TypeBuilder<BonusEventPopup>& t) {
    using P = BonusEventPopup;
    // Lists the same fields as the copy constructor, so the two must be kept in step. The
    // reflected base is Core::Popup, which skips the PopupOf<Payload> layer the class derives
    // from.
    t.Name("BonusEventPopup")
        .Base<Core::Popup>()
        .Field("_cardsLayout", &P::_cardsLayout)
        .Field("_smallCardTemplate", &P::_smallCardTemplate)
        .Field("_bigCardTemplate", &P::_bigCardTemplate)
        .Field("_headerText", &P::_headerText)
        .Field("_timerContainer", &P::_timerContainer)
        .Field("_countdownTextLabel", &P::_countdownTextLabel)
        .Field("_countdownTimeLabel", &P::_countdownTimeLabel)
        .Field("_countdownTimeLabelColorSetter", &P::_countdownTimeLabelColorSetter)
        .Field("_countdownTimeNormalColor", &P::_countdownTimeNormalColor)
        .Field("_countdownTimeEndsSoonColor", &P::_countdownTimeEndsSoonColor)
        .Field("_countdownEndsSoonThresholdInMinutes", &P::_countdownEndsSoonThresholdInMinutes)
        .Field("_countdown", &P::_countdown)
        .Field("_countdownContainer", &P::_countdownContainer)
        .Field("_timeLeftLayout", &P::_timeLeftLayout)
        .Field("_footerLayout", &P::_footerLayout)
        .Field("_progressSlider", &P::_progressSlider)
        .Field("_progressBarIcon", &P::_progressBarIcon)
        .Field("_eventHeaderImage", &P::_eventHeaderImage)
        .Field("_headerGradientColorSetter", &P::_headerGradientColorSetter)
        .Field("_headerHighlightColorSetter", &P::_headerHighlightColorSetter)
        .Field("_tooltipSpeechBubble", &P::_tooltipSpeechBubble)
        .Field("_expiredContainer", &P::_expiredContainer)
        .Field("_expiredSound", &P::_expiredSound)
        .Field("_seasonPassDisplay", &P::_seasonPassDisplay)
        .Field("_onScreenRewardCelebration", &P::_onScreenRewardCelebration)
        .Field("_tapToContinueOnScreenCelebration", &P::_tapToContinueOnScreenCelebration)
        .Field("_touchGrab", &P::_touchGrab)
        .Field("_staticLocalizations", &P::_staticLocalizations)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges

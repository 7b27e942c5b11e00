/*
 * Fills and runs the card of one active event, either a challenge or a bonus event. Init sets what
 * both kinds share, such as texts, look and countdown, then hands over to the part for its kind,
 * which sets progress, markers and reward icons. Showed comes after Init, because it plays an
 * effect that Init may have requested. A click opens the popup of the event's kind, and the end of
 * the countdown calls back to the owner. Work that runs later checks a shared alive token before
 * touching the card's objects.
 */
#include "liveops/views/ActiveEventDisplay.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/timing/Timer.h"
#include "economy/Loot.h"
#include "engine/base/Color.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/events/IMedal.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/events/Medal.h"
#include "liveops/views/UpcomingEventDisplay.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"

#include <algorithm>
#include <set>

namespace Vellgate::LiveOps::Views {

namespace {
const std::shared_ptr<Vellgate::Core::Logging::Log>& Logger() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> log =
        Vellgate::Core::Logging::Log::Create("ActiveEventDisplay");
    return log;
}
// Delay and fade-in of the overlay take 0.1 + 0.2 = 0.3 seconds, less than the 0.5 seconds of the
// growth they accompany.
constexpr float AppearScaleFrom = 0.0001f;
constexpr float AppearScaleSeconds = 0.5f;
constexpr float OverlayDelay = 0.1f;
constexpr float OverlayFadeSeconds = 0.2f;

// A missing translation becomes an empty text, which callers can test with empty().
std::string Text(const Localization::IStrings& strings, const std::string& key) {
    return strings.Get(key).value_or(std::string());
}
// Scene references may be unset; this helper and SetText then do nothing, so callers need no check
// of their own.
void Show(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetText(Engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}
// Without a colour asset the text falls back to white. The result is the first argument of the
// attempts format.
std::string HexOf(const UI::Core::ColorAsset* color) {
    return Engine::ToHtmlStringRGBA(color ? color->value() : Engine::Color::White);
}
} // namespace

ActiveEventDisplay::ActiveEventDisplay() : _alive(std::make_shared<bool>(true)) {}

// Copies the wired references and settings, not the state of a running event: event pointers,
// subscriptions, the expiry callback and pending effects start from their defaults. The copy gets
// its own alive token, since with a shared one destroying either card would silence the other's
// delayed work. The references still point at the source's objects until OnCloned maps them, so a
// new scene reference has to be added here, in OnCloned and in Reflect.
ActiveEventDisplay::ActiveEventDisplay(const ActiveEventDisplay& o)
    : Engine::Behaviour(o), _button(o._button), _newBreadcrumb(o._newBreadcrumb), _scaleContainer(o._scaleContainer),
      _whiteOverlay(o._whiteOverlay), _backgroundImage(o._backgroundImage),
      _highlightColorSetter(o._highlightColorSetter), _backgroundGradientSetter(o._backgroundGradientSetter),
      _titleLabel(o._titleLabel), _descriptionLabel(o._descriptionLabel), _progressHeaderLabel(o._progressHeaderLabel),
      _progressLabel(o._progressLabel), _progressIcon(o._progressIcon), _progressLayout(o._progressLayout),
      _rewardsLayout(o._rewardsLayout), _rewardImageOriginal(o._rewardImageOriginal), _endCountdown(o._endCountdown),
      _endCountdownColorSetter(o._endCountdownColorSetter), _endCountdownTimerLabel(o._endCountdownTimerLabel),
      _endCountdownLayout(o._endCountdownLayout), _attemptsAvailableContainer(o._attemptsAvailableContainer),
      _attemptsLabel(o._attemptsLabel), _attemptsImpactEffect(o._attemptsImpactEffect),
      _attemptsImpactEffectStartDelay(o._attemptsImpactEffectStartDelay), _claimableBreadcrumb(o._claimableBreadcrumb),
      _pulsatingGlow(o._pulsatingGlow), _bonusEventCompletedState(o._bonusEventCompletedState),
      _completedStateTitleLabel(o._completedStateTitleLabel), _normalState(o._normalState), _medalImage(o._medalImage),
      _diamondMedal(o._diamondMedal), _bonusXpSprite(o._bonusXpSprite),
      _attemptsLabelFormatKey(o._attemptsLabelFormatKey), _progressHeaderKey(o._progressHeaderKey),
      _personalBestHeaderKey(o._personalBestHeaderKey), _normalAttemptsColor(o._normalAttemptsColor),
      _missingAttemptsColor(o._missingAttemptsColor), _normalCountdownColor(o._normalCountdownColor),
      _endingSoonCountdownColor(o._endingSoonCountdownColor),
      _endingSoonThresholdInMinutes(o._endingSoonThresholdInMinutes), _alive(std::make_shared<bool>(true)) {}

ActiveEventDisplay::~ActiveEventDisplay() = default;

void ActiveEventDisplay::OnDestroy() {
    // Routines on the global runner and next-frame actions see the card gone.
    *_alive = false;
    // The three handlers capture a bare this, so their subscriptions are given up before the card
    // goes away.
    _countdownUpdated = {};
    _countdownFinished = {};
    _clicked = {};
    Engine::Behaviour::OnDestroy();
}

// Needs the strings only during the call, but keeps the event and UI system as plain pointers, so
// both must outlive the card's use of them.
void ActiveEventDisplay::Init(Events::IEvent* event, const Localization::IStrings& strings,
                              UI::Core::IUISystem* uiSystem, std::function<void()> onEventExpired,
                              std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider) {
    _uiSystem = uiSystem;
    _event = event;
    _challengeEvent = dynamic_cast<Events::IChallengeEvent*>(event);
    // Challenge wins if an event is both kinds, so at most one of the two typed pointers is set.
    // OnClicked relies on this to choose the popup.
    _bonusEvent = _challengeEvent ? nullptr : dynamic_cast<Events::IBonusEvent*>(event);
    _onEventExpired = std::move(onEventExpired);
    _rewardSprites.clear();
    // Subscribed before the null check, so a card without an event still reacts to clicks: it
    // hides its markers and, given a UI system, logs an error.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
    if (!event) return;

    const std::string title = Text(strings, event->titleKey());
    SetText(_titleLabel, title);
    SetText(_completedStateTitleLabel, title);
    SetText(_descriptionLabel, Text(strings, event->descriptionKey()));
    if (_progressIcon) _progressIcon->setSprite(event->eventIcon());
    ApplyEventCardLook(*event, _backgroundImage, _backgroundGradientSetter, _highlightColorSetter);

    const std::optional<Core::Util::TimePeriod> period = event->GetActivePeriod();
    // An event without an active period or without an end counts as running until the largest
    // date, which keeps it out of the ending-soon colour in ordinary use.
    const Engine::DateTime end = period && period->end() ? *period->end() : Engine::DateTime::MaxValue;
    const Engine::DateTime now = dateTimeProvider ? dateTimeProvider->utcNow() : end;
    // With a threshold of 60 minutes, 45 minutes left gives the ending-soon colour and 90 the
    // normal one. Without a time provider now equals the end, so 0 minutes are left. The countdown
    // handlers do not repeat this test, so the colour stays as chosen here.
    _endingSoon = (end - now).totalMinutes() <= static_cast<double>(_endingSoonThresholdInMinutes);
    if (_endCountdownColorSetter)
        _endCountdownColorSetter->setColor(_endingSoon ? _endingSoonCountdownColor : _normalCountdownColor);
    // Both handlers are attached before the end is set, so that an update or finish raised while
    // setting it is not lost.
    if (_endCountdown) {
        _countdownUpdated = _endCountdown->onUpdated().Subscribe([this] { OnCountdownUpdated(); });
        _countdownFinished = _endCountdown->onFinished().Subscribe([this] {
            if (_onEventExpired) _onEventExpired();
        });
        _endCountdown->setEnd(end);
    }

    // Has to come before the part for the event's kind: InitChallenge only ever switches this
    // marker on and relies on it being off.
    Show(_newBreadcrumb, false);
    if (_challengeEvent) InitChallenge(*_challengeEvent, strings);
    else if (_bonusEvent) InitBonus(*_bonusEvent, strings);
    else Logger()->Error("Couldn't cast event to Bonus or Challenge event");

    // Aligned after the kind's part has run, because that part adds the reward icons and sets the
    // texts.
    if (_endCountdownLayout) _endCountdownLayout->Align();
    if (_rewardsLayout) _rewardsLayout->Align();
    // The progress layout is aligned one frame later. The action holds a weak token and the layout
    // pointer instead of this, and uses the pointer only if the card has not been destroyed by
    // then.
    std::weak_ptr<bool> alive = _alive;
    UI::Core::BaseLayout* progressLayout = _progressLayout;
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([alive, progressLayout] {
        const std::shared_ptr<bool> token = alive.lock();
        if (token && *token && progressLayout) progressLayout->Align();
    });
}

void ActiveEventDisplay::InitChallenge(Events::IChallengeEvent& challenge, const Localization::IStrings& strings) {
    // Read before UpdateEventData, since the update may change the answer; the marker and glow
    // below use the value from before it.
    const bool fullyRegained = challenge.attemptsFullyRegained();
    challenge.UpdateEventData();

    const Events::IMedal* earned = challenge.GetEarnedMedal();
    // A medal of tier 0 counts as none for the picture, which is then hidden.
    const bool showMedal = earned && earned->tier() > 0;
    if (_medalImage) {
        _medalImage->sceneObject()->SetActive(showMedal);
        if (showMedal) _medalImage->setSprite(earned->sprite());
    }
    Show(_bonusEventCompletedState, false);
    Show(_normalState, true);
    SetText(_progressHeaderLabel, Text(strings, _personalBestHeaderKey.key()));
    // Two dashes stand in while there is no personal best.
    SetText(_progressLabel, challenge.GetPersonalBest().value_or("--"));
    Show(_claimableBreadcrumb, false);
    if (fullyRegained) Show(_newBreadcrumb, true);
    SetGlow(fullyRegained);

    Show(_attemptsAvailableContainer, true);
    const int free = challenge.freeAttemptsAmount();
    // With 3 free attempts and 5 made, remaining is -2: the missing colour is chosen and the label
    // gets 0 and 3. With 2 made it gets 1 and 3 in the normal colour. If the format text is empty,
    // the label keeps what it had.
    const int remaining = free - challenge.attemptsMadeToday();
    // Paid attempts can take the count past the free ones: never below 0.
    const UI::Core::ColorAsset* color = remaining < 1 ? _missingAttemptsColor : _normalAttemptsColor;
    const std::string format = Text(strings, _attemptsLabelFormatKey.key());
    if (_attemptsLabel && !format.empty())
        _attemptsLabel->setText(Engine::Format(format, HexOf(color), std::max(remaining, 0), free));
    // Only noted here; the effect waits until Showed is called.
    if (challenge.showPlayAttemptsImpact()) _playImpactOnShowed = true;

    const int earnedTier = earned ? earned->tier() : 0;
    // Shows what can still be won, one icon for each kind of reward. Kinds are told apart by the
    // address of their parameters object, so two amounts of the same kind share the first one's
    // icon. With a tier 2 medal earned, goals of tier 1 and 2 are skipped and tier 3 adds icons.
    // Without a medal every goal counts, even one that has no medal.
    std::set<const void*> kinds;
    for (const Events::IChallengeEventGoal* goal : challenge.GetGoals()) {
        if (!goal || (earned && (!goal->medal() || goal->medal()->tier() <= earnedTier))) continue;
        for (const Economy::Loot& loot : goal->rewards())
            if (kinds.insert(loot.parameters()).second) AddRewardIcon(loot.icon());
    }
    // At the diamond tier the bonus XP icon is added to whatever the goals above have left.
    if (earned && _diamondMedal && earnedTier == _diamondMedal->tier()) AddRewardIcon(_bonusXpSprite);
}

// Switches off the parts only a challenge uses, then derives the card's state from the reward
// tiers.
void ActiveEventDisplay::InitBonus(Events::IBonusEvent& bonus, const Localization::IStrings& strings) {
    Show(_attemptsAvailableContainer, false);
    if (_medalImage) _medalImage->sceneObject()->SetActive(false);
    SetText(_progressHeaderLabel, Text(strings, _progressHeaderKey.key()));
    SetText(_progressLabel, bonus.GetProgressLabelText());

    // One claimable tier is enough for the marker and glow, but the completed state needs every
    // tier completed. An event without tiers therefore shows as completed.
    bool anyClaimable = false;
    bool allCompleted = true;
    for (const Events::BonusEventReward& tier : bonus.rewards()) {
        const Events::BonusEventRewardState state = bonus.GetRewardState(tier.id());
        anyClaimable = anyClaimable || state == Events::BonusEventRewardState::Claimable;
        allCompleted = allCompleted && state == Events::BonusEventRewardState::Completed;
    }
    Show(_bonusEventCompletedState, allCompleted);
    Show(_normalState, !allCompleted);
    Show(_claimableBreadcrumb, anyClaimable);
    SetGlow(anyClaimable);

    // Only locked tiers add icons. With tiers completed, claimable and locked, the card stays in
    // its normal state with marker and glow on, and only the third tier's rewards appear, each
    // kind once.
    std::set<const void*> kinds;
    for (const Events::BonusEventReward& tier : bonus.rewards()) {
        if (bonus.GetRewardState(tier.id()) != Events::BonusEventRewardState::Locked) continue;
        for (const Economy::Loot& loot : tier.rewards())
            if (kinds.insert(loot.parameters()).second) AddRewardIcon(loot.icon());
    }
}

void ActiveEventDisplay::SetGlow(bool on) {
    if (!_pulsatingGlow) return;
    if (on) _pulsatingGlow->StartGlow();
    else _pulsatingGlow->StopGlow();
}

// The sprite name is recorded even when no icon can be created, so the list reflects the choice of
// rewards and not the objects in the scene. The copy is switched on explicitly, which lets the
// original stay hidden as a template.
void ActiveEventDisplay::AddRewardIcon(const std::string& sprite) {
    _rewardSprites.push_back(sprite);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_rewardImageOriginal || !_rewardsLayout || !scenes) return;
    Engine::Image* icon = scenes->Instantiate(*_rewardImageOriginal, _rewardsLayout->sceneObject()->transform());
    icon->setSprite(sprite);
    icon->sceneObject()->SetActive(true);
}

// Plays the attempts effect at most once for each request from InitChallenge: the flag is cleared
// first, so a second call does nothing.
void ActiveEventDisplay::Showed() {
    if (!_playImpactOnShowed) return;
    _playImpactOnShowed = false;
    std::weak_ptr<bool> alive = _alive;
    Engine::SceneObject* effect = _attemptsImpactEffect;
    const float delay = _attemptsImpactEffectStartDelay;
    // The values are passed as parameters, not captured. A coroutine keeps its parameters in its
    // own frame, while captures would live in the temporary lambda, which is gone before the wait
    // ends. The token is checked after the wait, because the card may be destroyed during it.
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        [](std::weak_ptr<bool> alive, Engine::SceneObject* effect, float delay) -> Engine::Routine {
            co_yield Engine::WaitForSeconds(delay);
            const std::shared_ptr<bool> token = alive.lock();
            if (!token || !*token || !effect) co_return;
            // Switched off first so that an effect that is already active starts anew; switching
            // on alone would change nothing.
            effect->SetActive(false);
            effect->SetActive(true);
        }(alive, effect, delay));
    // Marked at once, not after the delay, so a card closed during the wait still counts as having
    // played it.
    if (_challengeEvent) _challengeEvent->MarkAttemptsImpactPlayed();
}

// The markers go out on any click, even if no popup can be opened.
void ActiveEventDisplay::OnClicked() {
    Show(_newBreadcrumb, false);
    Show(_claimableBreadcrumb, false);
    if (!_uiSystem) return;
    if (_challengeEvent) {
        // An empty owner combined with the event's address gives a shared pointer that is not null
        // but owns nothing, so releasing it never deletes the event. If the popup is not found or
        // has another type, the click ends here without an error.
        if (auto* popup = dynamic_cast<UI::Menu::Challenges::ChallengeEventPopup*>(
                _uiSystem->popups().TryGetBound("challengeEventPopup")))
            // The events live for the application's life: a view of one.
            popup->Show({std::shared_ptr<Events::IChallengeEvent>(std::shared_ptr<void>(), _challengeEvent)});
        return;
    }
    if (_bonusEvent) {
        if (auto* popup = dynamic_cast<UI::Menu::Challenges::BonusEventPopup*>(
                _uiSystem->popups().TryGetBound(UI::Menu::Challenges::BonusEventPopup::PopupProperty)))
            popup->Show({_bonusEvent});
        return;
    }
    Logger()->Error("No event set");
}

// Pops the card in from almost nothing while a white overlay flashes over it. The tween steps
// capture handles, not this, and test them on each call, so a step that runs after its target is
// gone does nothing.
void ActiveEventDisplay::PlayActivatedEffect() {
    Show(_newBreadcrumb, true);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Handle<Engine::Transform> scale = _scaleContainer;
    Engine::Handle<Engine::Image> overlay = _whiteOverlay;
    // Shrunk at once, so the card is not seen at full size before the first tween step.
    if (scale) scale->setLocalScale(Engine::Vector3(AppearScaleFrom));
    // Without a tween manager nothing would grow the card again, so it gets its full size
    // directly.
    if (!tweens) {
        if (scale) scale->setLocalScale(Engine::Vector3(1.0f));
        return;
    }
    std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
    if (scale) {
        std::shared_ptr<Engine::Tween> grow =
            tweens->To<Engine::Vector3>([] { return Engine::Vector3(AppearScaleFrom); },
                                        [scale](Engine::Vector3 value) {
                                            if (scale) scale->setLocalScale(value);
                                        },
                                        Engine::Vector3(1.0f), AppearScaleSeconds);
        grow->SetEase(Engine::Ease::OutBack);
        sequence->Append(grow);
    }
    // The flash is joined to the growth and held back by its own delay, while the fade-out is
    // appended after it. Only alpha is written, so the overlay keeps its tint.
    if (overlay) {
        auto alphaOf = [overlay] { return overlay ? overlay->color().a : 0.0f; };
        auto setAlpha = [overlay](float alpha) {
            if (!overlay) return;
            Engine::Color color = overlay->color();
            color.a = alpha;
            overlay->setColor(color);
        };
        std::shared_ptr<Engine::Tween> flash = tweens->To<float>(alphaOf, setAlpha, 1.0f, OverlayFadeSeconds);
        flash->SetDelay(OverlayDelay);
        sequence->Join(flash);
        sequence->Append(tweens->To<float>(alphaOf, setAlpha, 0.0f, OverlayFadeSeconds));
    }
}

// Aligns only when the text's length changes, which avoids a layout pass on every update: going
// from "10:00" to "9:59" shortens it from 5 to 4 and aligns, going on to "9:58" does not.
void ActiveEventDisplay::OnCountdownUpdated() {
    if (!_endCountdownTimerLabel) return;
    const std::size_t length = _endCountdownTimerLabel->text().size();
    if (length == _lastCountdownLength) return;
    _lastCountdownLength = length;
    if (_endCountdownLayout) _endCountdownLayout->Align();
}

// Points the references copied from the source card at the matching objects of the clone; without
// this the clone would write into the source's labels and images. Colours, the diamond medal, text
// keys and the bonus XP sprite are left out, so the clone uses the same ones as its source.
void ActiveEventDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _newBreadcrumb = map.Map(_newBreadcrumb);
    _scaleContainer = map.Map(_scaleContainer);
    _whiteOverlay = map.Map(_whiteOverlay);
    _backgroundImage = map.Map(_backgroundImage);
    _highlightColorSetter = map.Map(_highlightColorSetter);
    _backgroundGradientSetter = map.Map(_backgroundGradientSetter);
    _titleLabel = map.Map(_titleLabel);
    _descriptionLabel = map.Map(_descriptionLabel);
    _progressHeaderLabel = map.Map(_progressHeaderLabel);
    _progressLabel = map.Map(_progressLabel);
    _progressIcon = map.Map(_progressIcon);
    _progressLayout = map.Map(_progressLayout);
    _rewardsLayout = map.Map(_rewardsLayout);
    _rewardImageOriginal = map.Map(_rewardImageOriginal);
    _endCountdown = map.Map(_endCountdown);
    _endCountdownColorSetter = map.Map(_endCountdownColorSetter);
    _endCountdownTimerLabel = map.Map(_endCountdownTimerLabel);
    _endCountdownLayout = map.Map(_endCountdownLayout);
    _attemptsAvailableContainer = map.Map(_attemptsAvailableContainer);
    _attemptsLabel = map.Map(_attemptsLabel);
    _attemptsImpactEffect = map.Map(_attemptsImpactEffect);
    _claimableBreadcrumb = map.Map(_claimableBreadcrumb);
    _pulsatingGlow = map.Map(_pulsatingGlow);
    _bonusEventCompletedState = map.Map(_bonusEventCompletedState);
    _completedStateTitleLabel = map.Map(_completedStateTitleLabel);
    _normalState = map.Map(_normalState);
    _medalImage = map.Map(_medalImage);
}

// Binds the same fields the copy constructor copies. State set by Init, such as the event pointers
// and pending effect, is not bound and so does not come from content.
void ActiveEventDisplay::Reflect(Engine::TypeBuilder<ActiveEventDisplay>& t) {
    using D = ActiveEventDisplay;
    t.Name("ActiveEventDisplay")
        .Base<Engine::Behaviour>()
        .Field("_button", &D::_button)
        .Field("_newBreadcrumb", &D::_newBreadcrumb)
        .Field("_scaleContainer", &D::_scaleContainer)
        .Field("_whiteOverlay", &D::_whiteOverlay)
        .Field("_backgroundImage", &D::_backgroundImage)
        .Field("_highlightColorSetter", &D::_highlightColorSetter)
        .Field("_backgroundGradientSetter", &D::_backgroundGradientSetter)
        .Field("_titleLabel", &D::_titleLabel)
        .Field("_descriptionLabel", &D::_descriptionLabel)
        .Field("_progressHeaderLabel", &D::_progressHeaderLabel)
        .Field("_progressLabel", &D::_progressLabel)
        .Field("_progressIcon", &D::_progressIcon)
        .Field("_progressLayout", &D::_progressLayout)
        .Field("_rewardsLayout", &D::_rewardsLayout)
        .Field("_rewardImageOriginal", &D::_rewardImageOriginal)
        .Field("_endCountdown", &D::_endCountdown)
        .Field("_endCountdownColorSetter", &D::_endCountdownColorSetter)
        .Field("_endCountdownTimerLabel", &D::_endCountdownTimerLabel)
        .Field("_endCountdownLayout", &D::_endCountdownLayout)
        .Field("_attemptsAvailableContainer", &D::_attemptsAvailableContainer)
        .Field("_attemptsLabel", &D::_attemptsLabel)
        .Field("_attemptsImpactEffect", &D::_attemptsImpactEffect)
        .Field("_attemptsImpactEffectStartDelay", &D::_attemptsImpactEffectStartDelay)
        .Field("_claimableBreadcrumb", &D::_claimableBreadcrumb)
        .Field("_pulsatingGlow", &D::_pulsatingGlow)
        .Field("_bonusEventCompletedState", &D::_bonusEventCompletedState)
        .Field("_completedStateTitleLabel", &D::_completedStateTitleLabel)
        .Field("_normalState", &D::_normalState)
        .Field("_medalImage", &D::_medalImage)
        .Field("_diamondMedal", &D::_diamondMedal)
        .Field("_bonusXpSprite", &D::_bonusXpSprite)
        .Field("_attemptsLabelFormatKey", &D::_attemptsLabelFormatKey)
        .Field("_progressHeaderKey", &D::_progressHeaderKey)
        .Field("_personalBestHeaderKey", &D::_personalBestHeaderKey)
        .Field("_normalAttemptsColor", &D::_normalAttemptsColor)
        .Field("_missingAttemptsColor", &D::_missingAttemptsColor)
        .Field("_normalCountdownColor", &D::_normalCountdownColor)
        .Field("_endingSoonCountdownColor", &D::_endingSoonCountdownColor)
        .Field("_endingSoonThresholdInMinutes", &D::_endingSoonThresholdInMinutes);
}

} // namespace Vellgate::LiveOps::Views

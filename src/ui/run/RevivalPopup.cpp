/*
 * Runs one revive offer after a death, from opening to the single handover of its result. Show
 * arms the offer, Showing resets and fills the popup, and Showed starts a countdown routine that
 * steps once per frame. The button handlers end in Revive, which records the result and closes the
 * popup so that Hid can deliver it; EndRun delivers the result itself and leaves the closing to
 * others. The flags _open, _movedOn and _reviving decide which of these paths may still act, so
 * each path sets them before it calls out. Services are looked up at every use, and an absent one
 * falls back to a default.
 */
#include "ui/run/RevivalPopup.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/timing/Timer.h"
#include "core/util/StringExtensions.h"
#include "crew/CharacterData.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "localization/StringID.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/run/IRevivalPopupHost.h"

#include <span>

namespace Vellgate::UI::Run {

namespace {

using Localization::StringID;

// The providers behind every RevivalPopup, shared by all instances. They are empty until
// InitializeType runs, which Lookup turns into a null service.
struct Services {
    Engine::Provider<Persistence::Save::ISaveGame> saveGame;
    Engine::Provider<Economy::IWallet> wallet;
    Engine::Provider<LiveOps::Progression::ISinglePlayerLeaderboardService> leaderboard;
    Engine::Provider<Crew::IBonusEffectService> bonusEffects;
    Engine::Provider<IRevivalPopupHost> host;
    Engine::Provider<Crew::ICharacterDataService> characters;
    Engine::Provider<Analytics::IRevivalAnalytics> analytics;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
Services& services() {
    static Services s;
    return s;
}

// Asks the provider anew on each call, so a replaced service is picked up at the next use. The
// returned shared_ptr keeps the service alive while the caller holds it; callers must check it for
// null.
template <class T>
std::shared_ptr<T> Lookup(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

// The null checks in these helpers let a popup template leave out optional parts.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(Engine::Button* button, bool active) {
    if (button) SetActive(button->sceneObject(), active);
}

void SetInteractable(Engine::Button* button, bool value) {
    if (button) button->setInteractable(value);
}

} // namespace

// The copied pointers still refer to the template's own objects until OnCloned redirects them. Run
// state, subscriptions and the routine handle keep their defaults, so a copy starts with no open
// offer. A new designer field has to be added here, and in OnCloned too if it points into the
// template.
RevivalPopup::RevivalPopup(const RevivalPopup& other)
    : Core::PopupOf<RevivalPopupPayload>(other), _onboardingSaveKey(other._onboardingSaveKey),
      _titleLabel(other._titleLabel), _adFreeLabel(other._adFreeLabel), _keyCostLabel(other._keyCostLabel),
      _buttonLayout(other._buttonLayout), _reviveWithAdButton(other._reviveWithAdButton),
      _reviveWithKeysButton(other._reviveWithKeysButton), _reviveForFreeButton(other._reviveForFreeButton),
      _reviveWithKeysGlow(other._reviveWithKeysGlow), _revivalTimerImage(other._revivalTimerImage),
      _revivalTimershake(other._revivalTimershake), _revivalTimerLightning(other._revivalTimerLightning),
      _normalCurrencyColor(other._normalCurrencyColor), _notEnoughCurrencyColor(other._notEnoughCurrencyColor),
      _popupRootLayout(other._popupRootLayout), _topPaddingWithScore(other._topPaddingWithScore),
      _topPaddingWithoutScore(other._topPaddingWithoutScore), _nextScoreContainer(other._nextScoreContainer),
      _scoreTitleLabel(other._scoreTitleLabel), _nextGoalInLabel(other._nextGoalInLabel), _scoreIcon(other._scoreIcon),
      _medalContainer(other._medalContainer), _nextScoreContentLayout(other._nextScoreContentLayout),
      _renderDestination(other._renderDestination), _characterTransformSetup(other._characterTransformSetup) {}

// Replaces all the providers together: one passed empty clears the earlier one. Without analytics,
// ReportRevived does nothing.
void RevivalPopup::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                                  Engine::Provider<Economy::IWallet> wallet,
                                  Engine::Provider<LiveOps::Progression::ISinglePlayerLeaderboardService> leaderboard,
                                  Engine::Provider<Crew::IBonusEffectService> bonusEffects,
                                  Engine::Provider<IRevivalPopupHost> host,
                                  Engine::Provider<Crew::ICharacterDataService> characters,
                                  Engine::Provider<Analytics::IRevivalAnalytics> analytics) {
    services() = Services{std::move(saveGame), std::move(wallet),     std::move(leaderboard), std::move(bonusEffects),
                          std::move(host),     std::move(characters), std::move(analytics)};
}

void RevivalPopup::ResetTypeForTests() { services() = Services{}; }

// The flags are set before the base class is asked to show, because Showed starts the countdown
// only for an offer that is open, not handed over and not reviving.
void RevivalPopup::Show(Payload value) {
    _open = true;
    _movedOn = false;
    _reviving = false;
    Core::PopupOf<RevivalPopupPayload>::Show(std::move(value));
}

// Calls the base Show without a payload, so the offer's payload and flags stay as they were.
void RevivalPopup::ShowAgain() {
    if (_open && !_movedOn && !isOnStack()) Core::Popup::Show();
}

bool RevivalPopup::isOnStack() { return system().currentPopup() == this || system().IsPopupShown(internalCallbacks()); }

// Fetches the score format once per load; SetUpNextGoal later only fills in the number. The clicks
// are bound here rather than in Showing, so showing the popup again does not bind them twice.
void RevivalPopup::Loaded() {
    Core::Popup::Loaded();
    _scoreGoalInFormatString = Core::LocalizedText::Of(strings(), StringID::ScoreGoalInPointFormat);
    if (_reviveForFreeButton)
        _freeClicked = _reviveForFreeButton->onClick().Subscribe([this] { ReviveForFreePressed(); });
    if (_reviveWithKeysButton)
        _keysClicked = _reviveWithKeysButton->onClick().Subscribe([this] { ReviveForKeysPressed(); });
    if (_reviveWithAdButton) _adClicked = _reviveWithAdButton->onClick().Subscribe([this] { ReviveForAdPressed(); });
}

// Resets what the previous showing left behind, then fills the popup. The price has to be set
// before SetUpButtons, which colours the key label from it.
void RevivalPopup::Showing() {
    Core::Popup::Showing();
    auto host = Lookup(services().host);
    // Kept for the analytics report; the ad button's visibility does not depend on it.
    _adAvailableOnShowing = host && host->IsVideoAvailable();
    // Without a host the currency type is null, which RefreshKeyColor and ReviveForKeysPressed
    // treat as a price that cannot be paid.
    _currentRevivePrice = Economy::CurrencyItem(host ? host->keyCurrency() : nullptr, payload().reviveCost);
    SetResumeRecordValid(false);
    _result = Result{};
    _timerTime = 0.0f;
    _timerPaused = false;
    _adRequest = 0;
    if (_revivalTimerImage) _revivalTimerImage->setFillAmount(1.0f);
    if (_revivalTimershake) {
        // The shake behaviour is disabled while its object stays active, so the timer is visible
        // but still until half time.
        _revivalTimershake->setEnabled(false);
        SetActive(_revivalTimershake->sceneObject(), true);
    }
    SetActive(_revivalTimerLightning, false);
    // Stays the popup's result string unless Revive replaces it with the kind of revive.
    _popupResult = "Closed";
    if (_titleLabel) _titleLabel->setText(Core::LocalizedText::Of(strings(), StringID::RevivalPopupHeader));
    if (_adFreeLabel) _adFreeLabel->setText(Core::LocalizedText::Of(strings(), StringID::PurchaseCostFree));
    // Undoes StopInteraction from an earlier showing.
    for (Engine::Button* button : {_reviveForFreeButton, _reviveWithKeysButton, _reviveWithAdButton})
        SetInteractable(button, true);
    SetUpButtons();
    RenderCharacter();
    SetUpNextGoal();
    if (host) host->SetMainCameraActive(false);
}

// Clears the old runner first, so a missing model leaves the destination empty rather than showing
// the previous character.
void RevivalPopup::RenderCharacter() {
    _currentCharacterAnimation = {};
    if (!_renderDestination) return;
    _renderDestination->Clear();
    auto characters = Lookup(services().characters);
    const Engine::SceneObject* model = characters ? characters->GetSelected().uiTemplate() : nullptr;
    if (!model) return;
    Engine::SceneObject* instance = _renderDestination->InstantiateAndAddObject(*model, &_characterTransformSetup);
    auto* animation = instance ? instance->GetComponent<Presentation::UIAnimatable>() : nullptr;
    if (!animation) {
        // Shown without moving: the offer goes on.
        log()->Error("The runner's UI model " + model->name() + " has no UIAnimatable", instance);
        return;
    }
    _currentCharacterAnimation = animation;
    // The lambda holds its own copy of the handle and checks it a frame later, since the runner
    // may have been cleared by then.
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([held = _currentCharacterAnimation] {
        if (Presentation::UIAnimatable* shown = held.get()) shown->PlayDefeatedIdleAnimation();
    });
}

// Chooses between the free offer and the paid one. With an allowance of 1, a run with 0 free
// revives used gets the free button; once 1 is used, 1 < 1 fails and the key button shows. Without
// the bonus service the allowance is 0, so the key offer is made.
void RevivalPopup::SetUpButtons() {
    auto bonus = Lookup(services().bonusEffects);
    const int allowance = bonus ? bonus->GetAccumulativeEffect<Crew::FreeReviveBonusEffect, int>() : 0;
    auto host = Lookup(services().host);
    const int freeUsed = host ? host->freeRevivesUsed() : 0;
    if (freeUsed < allowance) {
        SetActive(_reviveForFreeButton, true);
        SetActive(_reviveWithKeysButton, false);
        SetActive(_reviveWithAdButton, false);
        _reviveWithAdOption = false;
    } else {
        SetActive(_reviveForFreeButton, false);
        SetActive(_reviveWithKeysButton, true);
        if (_keyCostLabel) _keyCostLabel->setText(std::to_string(payload().reviveCost));
        RefreshKeyColor();
        auto save = Lookup(services().saveGame);
        // Read before the step is marked below, so the first key offer still counts as unseen and
        // shows no ad button. Without a save or a step key it stays unseen, and the glow starts at
        // every key offer.
        const bool seen =
            save && !_onboardingSaveKey.empty() && save->onboarding().GetOnboardingCompleted(_onboardingSaveKey);
        const int adUsed = host ? host->adRevivesUsed() : 0;
        // With a limit of 1, the ad is offered at 0 used and withheld at 1. The value is also
        // passed on in the result.
        _reviveWithAdOption = host && adUsed < host->maxVideoAdRevivesPrRun() && seen;
        SetActive(_reviveWithAdButton, _reviveWithAdOption);
        if (seen) {
            if (_reviveWithKeysGlow) _reviveWithKeysGlow->StopGlow();
        } else {
            if (_reviveWithKeysGlow) _reviveWithKeysGlow->StartGlow();
            if (save && !_onboardingSaveKey.empty())
                save->onboarding().SetOnboardingCompleted(_onboardingSaveKey, true);
        }
    }
    // Runs after the buttons have been switched on or off, so the row is arranged for the current
    // choice.
    if (_buttonLayout) _buttonLayout->Align();
}

// Also called from every countdown step that goes on, so it has to stay cheap. It checks the same
// price that ReviveForKeysPressed spends. A colour asset that is not set leaves the label's colour
// alone.
void RevivalPopup::RefreshKeyColor() {
    if (!_keyCostLabel) return;
    auto wallet = Lookup(services().wallet);
    const bool affordable = wallet && _currentRevivePrice.type() &&
                            wallet->CanSpend(std::span<const Economy::CurrencyItem>(&_currentRevivePrice, 1));
    Core::ColorAsset* color = affordable ? _normalCurrencyColor : _notEnoughCurrencyColor;
    if (color) _keyCostLabel->setColor(color->value());
}

// Picks the goal, then lays the panel out around it. With best 100 and score 80 the goal is the
// high score, 20 away; with score 120 and a next entry at 150 it is that entry, 30 away.
void RevivalPopup::SetUpNextGoal() {
    _nextGoalType = TypeNone;
    // Marks that there is no goal; the label below is filled only for 0 or more, so an equalled
    // high score still reads as 0 points to go.
    _nextGoalScore = -1;
    auto host = Lookup(services().host);
    auto leaderboard = Lookup(services().leaderboard);
    const int score = host ? host->runScore() : 0;
    const int best = leaderboard ? leaderboard->currentHighscore() : 0;
    int topPadding = _topPaddingWithScore;
    // Strictly less: a score equal to the best takes the high score branch. Without a leaderboard
    // service best is 0, so any positive score looks for the next entry.
    if (best < score) {
        const std::optional<IRevivalPopupHost::Goal> next = host ? host->GetNextGoalFromScore(score) : std::nullopt;
        SetActive(_nextScoreContainer, next.has_value());
        SetActive(_medalContainer, next.has_value());
        SetActive(_scoreIcon, false);
        if (next) {
            _nextGoalType = next->id;
            _nextGoalScore = next->score - score;
            if (_scoreTitleLabel) _scoreTitleLabel->setText(next->displayName);
        } else {
            topPadding = _topPaddingWithoutScore;
        }
    } else {
        _nextGoalType = TypeHighscore;
        _nextGoalScore = best - score;
        SetActive(_nextScoreContainer, true);
        SetActive(_medalContainer, false);
        SetActive(_scoreIcon, true);
        if (_scoreTitleLabel) _scoreTitleLabel->setText(Core::LocalizedText::Of(strings(), StringID::Highscore));
    }
    if (_nextGoalScore >= 0 && _nextGoalInLabel)
        _nextGoalInLabel->setText(
            Vellgate::Core::Util::StringExtensions::Format(_scoreGoalInFormatString, _nextGoalScore));
    if (_popupRootLayout) {
        // The padding is read and written back whole, so the sides other than the top keep their
        // values.
        Core::LayoutPadding padding = _popupRootLayout->padding();
        padding.top = topPadding;
        _popupRootLayout->setPadding(padding);
    }
    // The inner row is aligned before the root layout that is aligned last, after the texts,
    // visibility and padding have been settled.
    if (_nextScoreContentLayout) _nextScoreContentLayout->Align();
    if (_popupRootLayout) _popupRootLayout->Align();
}

// Changes only the flag on the device data; nothing here asks for the save to be written.
void RevivalPopup::SetResumeRecordValid(bool valid) {
    if (auto save = Lookup(services().saveGame)) save->device().resumeRunData.saveIsValid = valid;
}

// Stops any countdown still running before starting one, as two routines would add the frame time
// to _timerTime twice per frame.
void RevivalPopup::Showed() {
    Core::Popup::Showed();
    if (!_open || _movedOn || _reviving) return;
    Vellgate::Core::App::RoutineUtil::StopRoutine(_showRoutine);
    _showRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Countdown());
}

// Reads the duration once, at its first step, then does one step per frame until StepCountdown
// returns false. Without a host the duration is 0 and the first step ends the offer.
Engine::Routine RevivalPopup::Countdown() {
    auto host = Lookup(services().host);
    _duration = host ? host->reviveTime() : 0.0f;
    while (StepCountdown())
        co_yield nullptr;
}

// With a duration of 4 s and frames of 0.5 s, the fourth step reaches 2 s: the image is half full
// and the shake and lightning start. The eighth reaches 4 s and empties the image, and the ninth
// ends the offer.
bool RevivalPopup::StepCountdown() {
    if (_movedOn || _reviving) return false;
    // Tested before the time is advanced, so the empty timer is set for one step before the end.
    // It also keeps a duration of 0 away from the divisions below.
    if (_timerTime >= _duration) {
        EndRun(true);
        return false;
    }
    if (!_timerPaused) {
        _timerTime += Engine::Time::deltaTime();
        if (_revivalTimerImage) _revivalTimerImage->setFillAmount(1.0f - _timerTime / _duration);
        if (_timerTime / _duration >= 0.5f) {
            if (_revivalTimershake) _revivalTimershake->setEnabled(true);
            SetActive(_revivalTimerLightning, true);
        }
    }
    // The key price turns to the normal colour as soon as the wallet can pay.
    RefreshKeyColor();
    return true;
}

// With a duration of 5 s, 4 s elapsed is cut to 2.5 s, while 1 s stays 1 s. The player therefore
// comes back to at least half the time. The timer image follows at the first step after the pause.
void RevivalPopup::LostFocus() {
    Core::Popup::LostFocus();
    auto host = Lookup(services().host);
    const float half = 0.5f * (host ? host->reviveTime() : _duration);
    if (_timerTime > half) _timerTime = half;
    _timerPaused = true;
}

// Only lifts the pause; the routine kept stepping meanwhile, so there is nothing to restart.
void RevivalPopup::GainedFocus() {
    Core::Popup::GainedFocus();
    _timerPaused = false;
}

void RevivalPopup::ReviveForFreePressed() {
    if (!acceptsPresses()) return;
    Revive(RevivalType::FreeRevive);
}

// TrySpend comes last in the condition, so the wallet is charged only for a valid price, and
// Revive follows directly on a successful payment. Otherwise the UI system handles the shortfall
// and the offer stays open.
void RevivalPopup::ReviveForKeysPressed() {
    if (!acceptsPresses()) return;
    auto wallet = Lookup(services().wallet);
    const std::span<const Economy::CurrencyItem> price(&_currentRevivePrice, 1);
    if (wallet && _currentRevivePrice.type() && wallet->TrySpend("RevivalPopup", "Revival", price)) {
        Revive(RevivalType::ChipRevive);
        return;
    }
    system().HandleNotEnoughCurrency(price, nullptr);
}

void RevivalPopup::ReviveForAdPressed() {
    // While one ad answer is awaited, further presses are ignored; free and key presses still
    // count.
    if (!acceptsPresses() || _adRequest != 0) return;
    auto host = Lookup(services().host);
    // Covers the moment when the time is used up but the step that ends the offer has not run yet.
    if (!host || _timerTime >= host->reviveTime()) return;
    const unsigned request = ++_adRequests;
    // Stored before the video is requested, so an answer given during the call itself is matched
    // too. Numbers keep counting across showings: if request 1 is answered after a new showing has
    // started request 2, it no longer matches and is dropped.
    _adRequest = request;
    host->TryPlayVideo("RevivalPopup", [this, request](bool watched) {
        // One answer per request, and only while the offer still waits for it.
        if (_adRequest != request) return;
        _adRequest = 0;
        if (!watched || !acceptsPresses()) return;
        Revive(RevivalType::AdRevive);
    });
}

void RevivalPopup::ReportRevived(RevivalType type) {
    if (auto analytics = Lookup(services().analytics))
        analytics->Revived(_adAvailableOnShowing, _currentRevivePrice.count(), type, _nextGoalType, _nextGoalScore);
}

// Reports first, then closes the offer to further input, and calls the handler last. A timeout and
// an early end differ only in the analytics: the result keeps the TimeoutDeath that Showing gave
// it.
void RevivalPopup::EndRun(bool timedOut) {
    if (!_open || _movedOn || _reviving) return;
    ReportRevived(timedOut ? RevivalType::TimeoutDeath : RevivalType::FastDeath);
    _result.reviveWithAdOption = _reviveWithAdOption;
    _movedOn = true;
    _open = false;
    _adRequest = 0;
    StopInteraction();
    // Moved out and cleared before the call, so the handler cannot run twice and may open a new
    // offer with its own payload.
    auto onHid = std::move(payload().onHid);
    payload().onHid = nullptr;
    if (onHid) onHid(_result);
}

// Maps the kind to a name first, so a wrong kind throws before any state changes. The result and
// flags have to be in place before the close request, because Hiding and Hid read them.
void RevivalPopup::Revive(RevivalType type) {
    const char* name = nullptr;
    switch (type) {
    case RevivalType::AdRevive:
        name = "Ad";
        break;
    case RevivalType::ChipRevive:
        name = "Keys";
        break;
    case RevivalType::FreeRevive:
        name = "Free";
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("revivalType");
    }
    SetResumeRecordValid(true);
    _popupResult = name;
    _result = Result{true, type, _reviveWithAdOption};
    _reviving = true;
    _adRequest = 0;
    StopInteraction();
    // Counted at the close request, before the result is handed over.
    if (auto host = Lookup(services().host)) host->CountRevive(type);
    ReportRevived(type);
    bool closedSelf = false;
    // Closes from the top down to and including this popup. With another popup above, the first
    // call returns true for that one, the second returns true for this one and sets closedSelf,
    // and the third returns false, so popups below stay open.
    system().CloseCurrentPopupWhile([this, &closedSelf](Core::View& top) {
        if (closedSelf) return false;
        closedSelf = &top == this;
        return true;
    });
}

// Hides nothing; the buttons stay visible but dead until the next Showing enables them.
void RevivalPopup::StopInteraction() {
    for (Engine::Button* button : {_reviveForFreeButton, _reviveWithKeysButton, _reviveWithAdButton})
        SetInteractable(button, false);
}

// Stops the countdown before the popup is gone, so a popup closed by the back key cannot time out
// afterwards.
void RevivalPopup::Hiding() {
    Core::Popup::Hiding();
    Vellgate::Core::App::RoutineUtil::StopRoutine(_showRoutine);
    _showRoutine = {};
    // Without a revive the camera is left as it is.
    if (_result.didRevive)
        if (auto host = Lookup(services().host)) host->SetMainCameraActive(true);
}

// Delivers the result for a popup that closed with the offer still undelivered, either after
// Revive or without one. After EndRun, _movedOn is already set and only the runner is cleared.
void RevivalPopup::Hid() {
    Core::Popup::Hid();
    // Before the result: its handler may show the popup again at once.
    if (_renderDestination) _renderDestination->Clear();
    _currentCharacterAnimation = {};
    if (_movedOn) return;
    _movedOn = true;
    // The flags are settled before the handler runs; set afterwards, they would close an offer
    // that the handler had just opened.
    _open = false;
    // Closed without a revive (the back key): the run ends at once.
    if (!_result.didRevive) ReportRevived(RevivalType::FastDeath);
    _result.reviveWithAdOption = _reviveWithAdOption;
    auto onHid = std::move(payload().onHid);
    payload().onHid = nullptr;
    // The handler may open the popup again (a later death).
    if (onHid) onHid(_result);
}

// Redirects the pointers copied from the template to the matching objects of the clone. The two
// colour assets are not mapped, so clones share them with the template.
void RevivalPopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _adFreeLabel = map.Map(_adFreeLabel);
    _keyCostLabel = map.Map(_keyCostLabel);
    _buttonLayout = map.Map(_buttonLayout);
    _reviveWithAdButton = map.Map(_reviveWithAdButton);
    _reviveWithKeysButton = map.Map(_reviveWithKeysButton);
    _reviveForFreeButton = map.Map(_reviveForFreeButton);
    _reviveWithKeysGlow = map.Map(_reviveWithKeysGlow);
    _revivalTimerImage = map.Map(_revivalTimerImage);
    _revivalTimershake = map.Map(_revivalTimershake);
    _revivalTimerLightning = map.Map(_revivalTimerLightning);
    _popupRootLayout = map.Map(_popupRootLayout);
    _nextScoreContainer = map.Map(_nextScoreContainer);
    _scoreTitleLabel = map.Map(_scoreTitleLabel);
    _nextGoalInLabel = map.Map(_nextGoalInLabel);
    _scoreIcon = map.Map(_scoreIcon);
    _medalContainer = map.Map(_medalContainer);
    _nextScoreContentLayout = map.Map(_nextScoreContentLayout);
    _renderDestination = map.Map(_renderDestination);
}

// Registers the designer fields, not the run state. The names are plain strings that the compiler
// does not check against the members, so a renamed member needs its string looked at as well.
void RevivalPopup::Reflect(Engine::TypeBuilder<RevivalPopup>& t) {
    t.Name("RevivalPopup")
        .Base<Core::Popup>()
        .Field("_onboardingSaveKey", &RevivalPopup::_onboardingSaveKey)
        .Field("_titleLabel", &RevivalPopup::_titleLabel)
        .Field("_adFreeLabel", &RevivalPopup::_adFreeLabel)
        .Field("_keyCostLabel", &RevivalPopup::_keyCostLabel)
        .Field("_buttonLayout", &RevivalPopup::_buttonLayout)
        .Field("_reviveWithAdButton", &RevivalPopup::_reviveWithAdButton)
        .Field("_reviveWithKeysButton", &RevivalPopup::_reviveWithKeysButton)
        .Field("_reviveForFreeButton", &RevivalPopup::_reviveForFreeButton)
        .Field("_reviveWithKeysGlow", &RevivalPopup::_reviveWithKeysGlow)
        .Field("_revivalTimerImage", &RevivalPopup::_revivalTimerImage)
        .Field("_revivalTimershake", &RevivalPopup::_revivalTimershake)
        .Field("_revivalTimerLightning", &RevivalPopup::_revivalTimerLightning)
        .Field("_normalCurrencyColor", &RevivalPopup::_normalCurrencyColor)
        .Field("_notEnoughCurrencyColor", &RevivalPopup::_notEnoughCurrencyColor)
        .Field("_popupRootLayout", &RevivalPopup::_popupRootLayout)
        .Field("_topPaddingWithScore", &RevivalPopup::_topPaddingWithScore)
        .Field("_topPaddingWithoutScore", &RevivalPopup::_topPaddingWithoutScore)
        .Field("_nextScoreContainer", &RevivalPopup::_nextScoreContainer)
        .Field("_scoreTitleLabel", &RevivalPopup::_scoreTitleLabel)
        .Field("_nextGoalInLabel", &RevivalPopup::_nextGoalInLabel)
        .Field("_scoreIcon", &RevivalPopup::_scoreIcon)
        .Field("_medalContainer", &RevivalPopup::_medalContainer)
        .Field("_nextScoreContentLayout", &RevivalPopup::_nextScoreContentLayout)
        .Field("_renderDestination", &RevivalPopup::_renderDestination)
        .Field("_characterTransformSetup", &RevivalPopup::_characterTransformSetup)
        .Method("InitializeType", &RevivalPopup::InitializeType);
}

} // namespace Vellgate::UI::Run

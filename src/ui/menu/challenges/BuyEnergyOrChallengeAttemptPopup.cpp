/*
 * Decides which purchase to offer from two facts, whether energy is 0 and whether the event's free
 * attempts are used up, and carries that purchase out. InitializeType must store the service
 * providers before a popup is loaded, since Loaded takes its services from them and binds the
 * buttons. Each showing then reads the event from the payload, fills the offer and listens to the
 * countdown. A button press passes CanBuy, pays, sets _purchased, and ends in StartChallengeRun
 * with an event or ClosePopup without one. A run that does not start clears _purchased again, so
 * the offer can be used once more.
 */
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include "analytics/IEventHubAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "economy/IEnergyService.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/events/IChallengeEvent.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "run/ChallengeGameMode.h"
#include "run/IGameController.h"
#include "run/RunIntro.h"
#include "ui/core/Countdown.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/StatusLabelEnergy.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptButtonUI.h"

#include <fmt/format.h>
#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {

using Economy::CurrencyItem;

// Service providers shared by all instances of the popup. InitializeType fills them and Loaded
// reads them.
struct BuyPopupTypeState {
    Engine::Provider<::Vellgate::Run::IGameController> gameController;
    Engine::Provider<Economy::IEnergyService> energyService;
    Engine::Provider<Online::IDateTimeProvider> dateTime;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Analytics::IEventHubAnalytics> eventHubAnalytics;
    Engine::Provider<Core::IUISystem> uiSystem;
};
// A function-local static is built on first use, so the state does not depend on the order in
// which other files' statics are initialised.
BuyPopupTypeState& BuyPopupState() {
    static BuyPopupTypeState state;
    return state;
}

// An unset provider yields a null service, which is why the popup's methods test their services
// before use.
template <class T>
std::shared_ptr<T> TakeBuyPopupService(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

const ::Vellgate::Core::Logging::Log& BuyPopupLog() {
    static std::shared_ptr<::Vellgate::Core::Logging::Log> log =
        ::Vellgate::Core::Logging::Log::Create("BuyEnergyOrChallengeAttemptPopup");
    return *log;
}

void SetOfferActive(BuyEnergyOrChallengeAttemptButtonUI* button, bool active) {
    if (button && button->sceneObject()) button->sceneObject()->SetActive(active);
}

// Waits 0.2 seconds, then yields for as long as the status bar is animating, and only then bounces
// the energy label. The label is fetched after the wait, so it is the one the bar holds at that
// moment.
Engine::Routine DelayedStatusBarAnimation(StatusBarManager* statusBar) {
    co_yield Engine::WaitForSeconds(0.2f);
    while (statusBar && statusBar->isAnimating())
        co_yield nullptr;
    if (StatusLabelEnergy* label = statusBar ? statusBar->energyTokenLabel() : nullptr) label->Animate();
}

} // namespace

// The bound ends the loop even if currentPopup never becomes null.
void CloseShownPopups(Core::IUISystem& ui) {
    // IsPopupActive stays true while a popup waits for its screenshot, so
    // the closing counts the popups shown instead.
    for (int i = 0; i < MaxPopupsClosed && ui.currentPopup(); ++i)
        ui.CloseCurrentPopup();
}

// Copies the designer data only. The services, the event, the latch and the subscriptions start
// empty: the source's handlers capture the source's own this, so a copy has to subscribe for
// itself in Loaded.
BuyEnergyOrChallengeAttemptPopup::BuyEnergyOrChallengeAttemptPopup(const BuyEnergyOrChallengeAttemptPopup& o)
    : Core::PopupOf<Payload>(o), IBuyEnergyOrChallengeAttemptPopup(o), headerText(o.headerText),
      descriptionText(o.descriptionText), buttonsAlign(o.buttonsAlign), adButton(o.adButton),
      energyButton(o.energyButton), attemptsButton(o.attemptsButton),
      energyAndAttemptsButton(o.energyAndAttemptsButton), timerLayout(o.timerLayout),
      clockCountdownLayout(o.clockCountdownLayout), countdown(o.countdown),
      timerDescriptiveText(o.timerDescriptiveText), energyParameter(o.energyParameter), freeCostItem(o.freeCostItem) {}

void BuyEnergyOrChallengeAttemptPopup::InitializeType(Engine::Provider<::Vellgate::Run::IGameController> gameController,
                                                      Engine::Provider<Economy::IEnergyService> energyService,
                                                      Engine::Provider<Online::IDateTimeProvider> dateTime,
                                                      Engine::Provider<Economy::Wallet> wallet,
                                                      Engine::Provider<Analytics::IEventHubAnalytics> eventHubAnalytics,
                                                      Engine::Provider<Core::IUISystem> uiSystem) {
    // Replaces all six providers at once. A popup that is already loaded keeps the services it
    // took earlier.
    BuyPopupState() = {std::move(gameController), std::move(energyService),     std::move(dateTime),
                       std::move(wallet),         std::move(eventHubAnalytics), std::move(uiSystem)};
}

void BuyEnergyOrChallengeAttemptPopup::ResetTypeForTests() { BuyPopupState() = {}; }

// The event travels in the payload, and Showing picks it up from there.
void BuyEnergyOrChallengeAttemptPopup::ShowFor(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent) {
    Show(Payload{std::move(challengeEvent)});
}

void BuyEnergyOrChallengeAttemptPopup::Loaded() {
    Core::PopupOf<Payload>::Loaded();
    _gameController = TakeBuyPopupService(BuyPopupState().gameController);
    _energyService = TakeBuyPopupService(BuyPopupState().energyService);
    _dateTime = TakeBuyPopupService(BuyPopupState().dateTime);
    _wallet = TakeBuyPopupService(BuyPopupState().wallet);
    _eventHubAnalytics = TakeBuyPopupService(BuyPopupState().eventHubAnalytics);
    _uiSystem = TakeBuyPopupService(BuyPopupState().uiSystem);
    // Subscribes one button's click to a member function. The action is captured by value because
    // the handler outlives this call. A missing offer button, or one without a Button component,
    // is skipped. These subscriptions are not dropped in Hid, so one load serves every later
    // showing.
    auto bind = [this](BuyEnergyOrChallengeAttemptButtonUI* ui, void (BuyEnergyOrChallengeAttemptPopup::*action)()) {
        if (Engine::Button* button = ui ? ui->button() : nullptr)
            _buttonClicks.push_back(button->onClick().Subscribe([this, action] { (this->*action)(); }));
    };
    bind(adButton, &BuyEnergyOrChallengeAttemptPopup::GetEnergyForAd);
    bind(energyButton, &BuyEnergyOrChallengeAttemptPopup::BuyEnergyForKeys);
    bind(attemptsButton, &BuyEnergyOrChallengeAttemptPopup::BuyAttemptForKeys);
    bind(energyAndAttemptsButton, &BuyEnergyOrChallengeAttemptPopup::BuyAttemptAndEnergyForKeys);
}

void BuyEnergyOrChallengeAttemptPopup::Showing() {
    Core::PopupOf<Payload>::Showing();
    _challengeEvent = payload().challengeEvent;
    // Releases the latch of the previous showing; otherwise CanBuy would refuse every press in
    // this one.
    _purchased = false;
    // Fills the offer, and sets the countdown's end, before the handlers below are subscribed.
    UpdatePopup();
    if (countdown) {
        // The clock's layout is aligned again on each update, since the countdown's text may
        // change width.
        _countdownUpdated = countdown->onUpdated().Subscribe([this] {
            if (clockCountdownLayout) clockCountdownLayout->Align();
        });
        _countdownFinished = countdown->onFinished().Subscribe([this] { CountdownFinished(); });
    }
}

void BuyEnergyOrChallengeAttemptPopup::Hid() {
    Core::PopupOf<Payload>::Hid();
    // Dropped here because Showing subscribes again each time, and a hidden popup must not refresh
    // or close anything when the countdown ends.
    _countdownUpdated = {};
    _countdownFinished = {};
    // The next plain showing (a normal run's offer) carries no event.
    payload() = {};
    _challengeEvent = nullptr;
}

// Without an energy service this reads as 0, so the popup behaves as if energy had run out.
int BuyEnergyOrChallengeAttemptPopup::energyAmount() const {
    return _energyService ? _energyService->energyAmount() : 0;
}

// The result can still be empty when freeCostItem is empty too, so callers that use front() test
// for that first.
std::vector<CurrencyItem> BuyEnergyOrChallengeAttemptPopup::attemptCost() const {
    std::vector<CurrencyItem> cost;
    if (_challengeEvent) cost = _challengeEvent->GetAttemptCost();
    return cost.empty() ? freeCostItem : cost;
}

// Currencies are compared by type. With a price of 30 and a surcharge of 20, one shared currency
// gives a single item of 50, while two currencies give the list 30, 20 with the attempt's item
// first.
std::vector<CurrencyItem> BuyEnergyOrChallengeAttemptPopup::CombinedPrice(const CurrencyItem& first,
                                                                          const CurrencyItem& energyCost) {
    if (first.type() == energyCost.type()) return {CurrencyItem(first.type(), first.count() + energyCost.count())};
    return {first, energyCost};
}

// Rebuilds the whole offer from the current energy and attempts, so it can be called again at any
// time, as CountdownFinished does.
void BuyEnergyOrChallengeAttemptPopup::UpdatePopup() {
    const int energy = energyAmount();
    // Reaching the free amount already counts as out: with 3 free attempts, 2 made leaves one and
    // 3 made leaves none. Without an event this is false, so a normal run can only lack energy.
    const bool outOfAttempts =
        _challengeEvent && _challengeEvent->attemptsMadeToday() >= _challengeEvent->freeAttemptsAmount();
    if (headerText) headerText->setText(strings().Get("NotEnoughAttemptsPopupHeader").value_or(""));

    // Both stay null when nothing is missing, and the two texts then keep what they showed.
    const char* description = nullptr;
    const char* timer = nullptr;
    // All four offers are set on every refresh, so a button from the previous state is switched
    // off. The ad and energy buttons share one condition, and the three conditions exclude one
    // another.
    SetOfferActive(adButton, energy == 0 && !outOfAttempts);
    SetOfferActive(energyButton, energy == 0 && !outOfAttempts);
    SetOfferActive(attemptsButton, energy > 0 && outOfAttempts);
    SetOfferActive(energyAndAttemptsButton, energy == 0 && outOfAttempts);
    if (energy == 0 && !outOfAttempts) {
        description = "NotEnoughAttemptsPopupOutOfEnergy";
        timer = "NotEnoughAttemptsPopupEnergyIn";
        if (_energyService) {
            // A video has no price, so null is passed and the price part of the button is left
            // alone.
            if (adButton) adButton->SetupUI(_energyService->amountOfEnergyGainedForAd(), nullptr);
            const std::vector<CurrencyItem> price{_energyService->energyCost()};
            if (energyButton) energyButton->SetupUI(_energyService->amountOfEnergyGainedForPurchase(), &price);
            // The countdown takes an end time, not a duration: at 10:00 with 12 minutes of
            // regeneration left, it ends at 10:12.
            if (countdown && _dateTime)
                countdown->setEnd(_dateTime->now() + _energyService->regenerationTimeRemaining());
        }
    } else if (outOfAttempts) {
        description =
            energy > 0 ? "NotEnoughAttemptsPopupOutOfAttempts" : "NotEnoughAttemptsPopupOutOfAttemptsAndEnergy";
        timer = "NewAttemptsIn";
        const std::vector<CurrencyItem> cost = attemptCost();
        if (energy > 0) {
            if (attemptsButton) attemptsButton->SetupUI(1, &cost);
        } else if (energyAndAttemptsButton && !cost.empty() && _energyService) {
            // What is shown: the first item with the surcharge when they share a currency.
            const std::vector<CurrencyItem> shown{
                CombinedPrice(cost.front(), _energyService->priceIncreaseForChallengeAttemptWithEnergy()).front()};
            energyAndAttemptsButton->SetupUI(1, &shown);
        }
        // The event needs no null test here, because outOfAttempts is true only when there is one.
        if (countdown) countdown->setEnd(_challengeEvent->nextAttemptsRefresh());
    }
    if (description && descriptionText) descriptionText->setText(strings().Get(description).value_or(""));
    if (timer && timerDescriptiveText) timerDescriptiveText->setText(strings().Get(timer).value_or(""));
    // Aligned last, once the buttons have been switched on or off and the texts are set.
    if (buttonsAlign) buttonsAlign->Align();
    if (timerLayout) timerLayout->Align();
}

// Shared gate of the four button actions. It is false after a successful purchase and while
// another popup, such as the shop, is the current one. When it is true, _wallet and _energyService
// are not null, so the actions use both without testing them again.
bool BuyEnergyOrChallengeAttemptPopup::CanBuy() const {
    return !_purchased && _wallet && _energyService && system().currentPopup() == this;
}

// A missing or disabled energy service never blocks a start. Otherwise, with 0 energy and a run
// price of 1, adding 1 is enough (1 >= 1), while a run price of 2 is refused.
bool BuyEnergyOrChallengeAttemptPopup::StartCanHappen(int added) const {
    if (!_energyService || !_energyService->enabled()) return true;
    return energyAmount() + added >= _energyService->runPrice().count();
}

void BuyEnergyOrChallengeAttemptPopup::GetEnergyForAd() {
    if (!CanBuy()) return;
    // The result may arrive after another button has already bought something, so the latch is
    // tested again here. A failed video changes nothing and leaves the offer open.
    _energyService->TryWatchAdForEnergy([this](bool success) {
        if (!success || _purchased) return;
        _purchased = true;
        // The empty price means there is nothing to give back if the run does not start.
        if (_challengeEvent) StartChallengeRun({});
        else ClosePopup();
    });
}

void BuyEnergyOrChallengeAttemptPopup::BuyEnergyForKeys() {
    if (!CanBuy()) return;
    if (!_energyService->TryBuyEnergy()) {
        OpenShop();
        return;
    }
    // Set before the start is tried, because StartChallengeRun clears it again on failure. Setting
    // it afterwards would lock the buttons on an offer that stays open.
    _purchased = true;
    if (_challengeEvent) StartChallengeRun({});
    else ClosePopup();
}

void BuyEnergyOrChallengeAttemptPopup::BuyAttemptForKeys() {
    if (!CanBuy() || !_challengeEvent) return;
    // Tested before the spend, so the wallet is not touched for a run the player lacks the energy
    // to start. The 0 says that this purchase adds no energy.
    if (!StartCanHappen(0)) {
        BuyPopupLog().Error(fmt::format("No attempt bought: the run of {} cannot start with {} energy",
                                        _challengeEvent->id(), energyAmount()));
        return;
    }
    // One copy of the price is used for both the spend and a possible refund, so the two amounts
    // match.
    const std::vector<CurrencyItem> price = _challengeEvent->GetAttemptCost();
    if (!_wallet->TrySpend(Source, PurchaseAttemptName, price)) {
        OpenShop();
        return;
    }
    _purchased = true;
    // The last argument tells the purchases apart: false for the attempt alone, true for the
    // attempt with energy.
    if (_eventHubAnalytics)
        _eventHubAnalytics->LogChallengeAttemptPurchased(_challengeEvent->challengeType(), _challengeEvent->id(),
                                                         false);
    StartChallengeRun(price);
}

void BuyEnergyOrChallengeAttemptPopup::BuyAttemptAndEnergyForKeys() {
    if (!CanBuy() || !_challengeEvent) return;
    // The 1 must match the energy that TryBuyAttemptAndEnergy earns. If they differed, this test
    // would judge the start by energy the player will not have.
    if (!StartCanHappen(1)) {
        BuyPopupLog().Error(fmt::format("No attempt bought: the run of {} costs more than the one energy it adds",
                                        _challengeEvent->id()));
        return;
    }
    // Filled only when the purchase succeeds, and then handed on as the price to refund.
    std::vector<CurrencyItem> paid;
    if (!TryBuyAttemptAndEnergy(_energyService->priceIncreaseForChallengeAttemptWithEnergy(), paid)) {
        OpenShop();
        return;
    }
    _purchased = true;
    if (_eventHubAnalytics)
        _eventHubAnalytics->LogChallengeAttemptPurchased(_challengeEvent->challengeType(), _challengeEvent->id(), true);
    StartChallengeRun(paid);
}

// Spends the combined price first and earns the energy only after that succeeds, so a failed
// payment grants nothing. On false, `paid` is left as it was and the caller opens the shop. Only
// the first item of the attempt price enters the combined price.
bool BuyEnergyOrChallengeAttemptPopup::TryBuyAttemptAndEnergy(const CurrencyItem& energyCost,
                                                              std::vector<CurrencyItem>& paid) {
    const std::vector<CurrencyItem> cost = attemptCost();
    if (cost.empty()) return false;
    const std::vector<CurrencyItem> price = CombinedPrice(cost.front(), energyCost);
    if (!_wallet->TrySpend(Source, PurchaseAttemptAndEnergyName, price)) return false;
    _wallet->Earn(Source, {CurrencyItem(energyParameter, 1)});
    paid = price;
    return true;
}

bool BuyEnergyOrChallengeAttemptPopup::StartChallengeRun(const std::vector<CurrencyItem>& paid) {
    // Held here: a run that starts hides this popup, and hiding forgets the
    // event.
    std::shared_ptr<LiveOps::Events::IChallengeEvent> event = _challengeEvent;
    std::shared_ptr<::Vellgate::Run::ChallengeGameMode> mode = event ? event->gameMode() : nullptr;
    if (_gameController && mode) {
        // The run is rebuilt for the event's mode first, since TryStartNewRun is not told which
        // mode to start.
        _gameController->RebuildRun(*mode);
        if (_gameController->TryStartNewRun(::Vellgate::Run::RunIntro::Challenge, true)) {
            // Closes this popup along with the others shown, and Hid then clears _challengeEvent.
            // The lines below therefore use the local `event`.
            CloseShownPopups(_uiSystem ? *_uiSystem : system());
            // Counted only once the run has started, so a refused start uses up no attempt.
            event->IncrementAttempts();
            statusBarManager().SetStatusBarMode(StatusBarMode::None, true, false);
            return true;
        }
    }
    // Not started: what was paid for it comes back, and the offer stays.
    _purchased = false;
    // After a video or an energy purchase `paid` is empty, so nothing is earned back and nothing
    // is logged.
    if (!paid.empty() && _wallet) {
        _wallet->Earn(Source, paid);
        BuyPopupLog().Error(fmt::format("The challenge run of {} did not start: its price was given back",
                                        event ? event->id() : std::string("no event")));
    }
    return false;
}

// A popup that is not bound, or is not a shop, makes the cast null, and the call then does
// nothing.
void BuyEnergyOrChallengeAttemptPopup::OpenShop() {
    if (auto* shop = dynamic_cast<Core::IShopPopup*>(system().popups().TryGetBound("shopPopup")))
        shop->ShowShop(true, true, false);
}

// Closes only while this popup is the current one, so a popup above it is not closed by mistake.
// The routine is started through RoutineUtil and is given the status bar rather than this popup,
// because the label animates after the closing.
void BuyEnergyOrChallengeAttemptPopup::ClosePopup() {
    if (system().currentPopup() == this) system().CloseCurrentPopup();
    Vellgate::Core::App::RoutineUtil::StartRoutine(DelayedStatusBarAnimation(&statusBarManager()));
}

// Uses the same two conditions as UpdatePopup. If energy or attempts are still missing, the offer
// and its countdown are set anew. If, say, energy went from 0 to 1 in a normal run's offer,
// nothing is missing and the popup closes, without the label animation of ClosePopup.
void BuyEnergyOrChallengeAttemptPopup::CountdownFinished() {
    const bool outOfAttempts =
        _challengeEvent && _challengeEvent->attemptsMadeToday() >= _challengeEvent->freeAttemptsAmount();
    if (energyAmount() == 0 || outOfAttempts) UpdatePopup();
    else if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// The widget pointers copied from the source go through the map. energyParameter and freeCostItem
// do not, so a clone keeps the values its copy constructor took.
void BuyEnergyOrChallengeAttemptPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<Payload>::OnCloned(map);
    headerText = map.Map(headerText);
    descriptionText = map.Map(descriptionText);
    buttonsAlign = map.Map(buttonsAlign);
    adButton = map.Map(adButton);
    energyButton = map.Map(energyButton);
    attemptsButton = map.Map(attemptsButton);
    energyAndAttemptsButton = map.Map(energyAndAttemptsButton);
    timerLayout = map.Map(timerLayout);
    clockCountdownLayout = map.Map(clockCountdownLayout);
    countdown = map.Map(countdown);
    timerDescriptiveText = map.Map(timerDescriptiveText);
}

void BuyEnergyOrChallengeAttemptPopup::Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptPopup>& t) {
    using P = BuyEnergyOrChallengeAttemptPopup;
    // The base named here is Core::Popup, although the class derives from PopupOf<Payload>.
    // InitializeType is registered as a method next to the designer fields.
    t.Name("BuyEnergyOrChallengeAttemptPopup")
        .Base<Core::Popup>()
        .Field("headerText", &P::headerText)
        .Field("descriptionText", &P::descriptionText)
        .Field("buttonsAlign", &P::buttonsAlign)
        .Field("adButton", &P::adButton)
        .Field("energyButton", &P::energyButton)
        .Field("attemptsButton", &P::attemptsButton)
        .Field("energyAndAttemptsButton", &P::energyAndAttemptsButton)
        .Field("timerLayout", &P::timerLayout)
        .Field("clockCountdownLayout", &P::clockCountdownLayout)
        .Field("countdown", &P::countdown)
        .Field("timerDescriptiveText", &P::timerDescriptiveText)
        .Field("energyParameter", &P::energyParameter)
        .Field("freeCostItem", &P::freeCostItem)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges

/*
 * Feeds the piggy bank's events into the side counter it derives from. The provider stored by
 * InitializeType is read in OnBuilt, so one set later doesn't reach a counter that is already
 * built. From there drops run through OnChipsAdded to the notification, and spend presses move the
 * layer the chips fly on.
 */
#include "ui/menu/PiggyBankSideSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "ui/menu/PiggyBankSideSlideInNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Menu {

namespace {

// One provider for the whole type, made on first use and empty until InitializeType fills it.
Engine::Provider<LiveOps::Progression::IPiggyBankService>& PiggyBank() {
    static Engine::Provider<LiveOps::Progression::IPiggyBankService> provider;
    return provider;
}

} // namespace

// The subscriptions start empty in the copy, since their callbacks capture the source's this. A
// new designer field needs a place here, or the copy gets its default.
PiggyBankSideSlideIn::PiggyBankSideSlideIn(const PiggyBankSideSlideIn& other)
    : Run::SideCounter(other), _rootTransform(other._rootTransform), _moverSettings(other._moverSettings) {}

std::unique_ptr<SideNotification>
PiggyBankSideSlideIn::MakeNotification(const Run::PickupNotificationSettings& settings,
                                       SideNotification::Payload payload, Run::SideWidgetMover& mover) {
    return std::make_unique<PiggyBankSideSlideInNotification>(settings, payload, mover);
}

void PiggyBankSideSlideIn::OnBuilt() {
    // Stands before the early return, so the move is made even without a bank.
    mover().Move(false, 0.0f);
    auto& provider = PiggyBank();
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> bank = provider ? provider() : nullptr;
    if (!bank) return;
    // The bank outlives the menu's views; the subscription ends with this
    // counter.
    _chipsAdded = bank->onChipsAddedToPiggyBank().Subscribe(
        [this](int oldAmount, int newAmount) { OnChipsAdded(oldAmount, newAmount); });
    _spendPressed = bank->onSpendCurrencyButtonPressed().Subscribe(
        [this](Engine::Vector3 buttonCentre) { OnSpendCurrencyButtonPressed(buttonCentre); });
}

void PiggyBankSideSlideIn::OnSpendCurrencyButtonPressed(Engine::Vector3 buttonCentre) {
    if (Engine::RectTransform* layer = _pickupNotificationPayload.transitionParent) layer->setPosition(buttonCentre);
}

void PiggyBankSideSlideIn::OnChipsAdded(int oldAmount, int newAmount) {
    if (!Build()) return;
    // Has to come before Refresh. Hidden at a drop from 100 to 150, the count is set to 100 and
    // then climbs by 50, whatever an earlier showing left in it.
    if (!sceneObject()->activeSelf()) notification().Set(oldAmount);
    Refresh(newAmount);
}

void PiggyBankSideSlideIn::InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService) {
    PiggyBank() = std::move(piggyBankService);
}

// Counters already subscribed keep their subscriptions; a later OnBuilt finds no bank.
void PiggyBankSideSlideIn::ResetTypeForTests() { PiggyBank() = {}; }

void PiggyBankSideSlideIn::OnCloned(const Engine::CloneMap& map) {
    Run::SideCounter::OnCloned(map);
    // _moverSettings is not mapped: the copy shares the settings object with its template.
    _rootTransform = map.Map(_rootTransform);
}

void PiggyBankSideSlideIn::Reflect(Engine::TypeBuilder<PiggyBankSideSlideIn>& t) {
    // The base named is Behaviour, not Run::SideCounter, so the inherited pickup fields are listed
    // here by hand.
    t.Name("PiggyBankSideSlideIn")
        .Base<Engine::Behaviour>()
        .Field("_rootTransform", &PiggyBankSideSlideIn::_rootTransform)
        .Field("_moverSettings", &PiggyBankSideSlideIn::_moverSettings)
        .Field("_pickupNotificationSettings", &PiggyBankSideSlideIn::_pickupNotificationSettings)
        .Field("_pickupNotificationPayload", &PiggyBankSideSlideIn::_pickupNotificationPayload);
}

} // namespace Vellgate::UI::Menu

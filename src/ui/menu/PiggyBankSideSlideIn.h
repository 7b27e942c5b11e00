#pragma once
// The menu's piggy bank counter: a side counter over its root rectangle,
// hidden until chips drop into the bank. On each drop (old, new) it seeds
// the count with the old amount when it was hidden (a drop while it shows
// keeps the count it is at), shows, and counts up to the new amount with
// the piggy bank's chip notification; it hides again once the counter has
// slid out. A spend button pressed moves the flight layer (the payload's
// transition parent) to the button, so the chips fly from it. It listens
// to the bank from its first wake for its lifetime.
//
// Fails: never throws; without the bank (InitializeType not called, or
// the provider answering none) or without its settings it stays hidden.

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/run/SideCounter.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::UI::Menu {

class PiggyBankSideSlideIn : public Run::SideCounter {
public:
    PiggyBankSideSlideIn() = default;
    PiggyBankSideSlideIn(const PiggyBankSideSlideIn& other);

    Engine::RectTransform* _rootTransform = nullptr;
    Run::SideWidgetMoverSettings* _moverSettings = nullptr;

    void OnChipsAdded(int oldAmount, int newAmount);
    void OnSpendCurrencyButtonPressed(Engine::Vector3 buttonCentre);

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankSideSlideIn>& t);

protected:
    Engine::RectTransform* movedRect() override { return _rootTransform; }
    const Run::SideWidgetMoverSettings* moverSettings() const override { return _moverSettings; }
    std::unique_ptr<SideNotification> MakeNotification(const Run::PickupNotificationSettings& settings,
                                                       SideNotification::Payload payload,
                                                       Run::SideWidgetMover& mover) override;
    void OnBuilt() override;

private:
    Engine::Subscription _chipsAdded;
    Engine::Subscription _spendPressed;
};

} // namespace Vellgate::UI::Menu

#pragma once
// The part of the piggy bank the economy's tests leave alone: a stand-in
// derives from it and answers only the members its test reads.
#include "liveops/progression/IPiggyBankService.h"

namespace EconomyTest {

class PiggyBankStandIn : public Vellgate::LiveOps::Progression::IPiggyBankService {
public:
    int maxCapacity() const override { return 0; }
    int minPayout() const override { return 0; }
    bool countdownEnabled() const override { return false; }
    std::optional<Engine::DateTime> endTime() const override { return std::nullopt; }
    bool isUnlocked() const override { return true; }
    void setNewPiggyBankSeen(bool) override {}
    int GetPayoutAmount() override { return 0; }
    void PreventExpiration() override {}
    void AllowExpiration() override {}
    void MarkInfoPopupAsSeen() override {}
    void UpdateBreadcrumbInfo() override {}
    std::optional<Vellgate::Economy::CurrencyItem> latestAmountEarned() const override { return std::nullopt; }
    Engine::EventView<int, int> onChipsAddedToPiggyBank() override { return _chips.view(); }
    Engine::EventView<> onPiggyBankOpened() override { return _opened.view(); }
    void OnSpendCurrencyButtonPressed(Engine::Vector3) override {}
    Engine::EventView<Engine::Vector3> onSpendCurrencyButtonPressed() override { return _spendPressed.view(); }

private:
    Engine::Event<int, int> _chips;
    Engine::Event<> _opened;
    Engine::Event<Engine::Vector3> _spendPressed;
};

} // namespace EconomyTest

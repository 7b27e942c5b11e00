#pragma once
// Stand-ins for the season pass views' tests: a keys wallet and a season
// pass that journal what they were asked, a purchase service whose events
// the test raises, and a UI system that journals the not-enough-currency
// flow. The views reach them through SeasonPassViewServices, as in the
// game.

#include "TestStrings.h"
#include "economy/CurrencyParameters.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IWallet.h"
#include "engine/base/Event.h"
#include "engine/runtime/Runtime.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/services/progression/SeasonTrackEntry.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {

using Journal = std::vector<std::string>;

using KeysCurrency = Economy::CurrencyParameters;

// Holds a single balance and ignores which currency an item names, so a cost in mixed currencies
// is simply added up.
class KeysWallet final : public Economy::IWallet {
public:
    explicit KeysWallet(Journal& journal) : _journal(&journal) {}
    // Starts empty, so a test must set it before a spend with a positive cost can succeed.
    int keys = 0;
    // Adds up the whole cost before comparing: with 150 keys, items of 100 and 60 need 160 and are
    // refused, though each would fit alone. An empty cost needs 0 and passes even with no keys.
    bool CanSpend(std::span<const Economy::CurrencyItem> currency) const override {
        int needed = 0;
        for (const auto& item : currency)
            needed += item.count();
        return needed <= keys;
    }
    // The check comes before the first deduction, so a refused spend leaves both balance and
    // journal untouched. A success writes one line per item, naming the source but not the second
    // argument: 200 keys less an item of 150 leaves 50 and "spent 150 SeasonPassService".
    bool TrySpend(std::string_view source, std::string_view, std::span<const Economy::CurrencyItem> currency) override {
        if (!CanSpend(currency)) return false;
        for (const auto& item : currency) {
            keys -= item.count();
            _journal->push_back("spent " + std::to_string(item.count()) + " " + std::string(source));
        }
        return true;
    }
    int GetCurrencyAmount(Economy::CurrencyParameters&) const override { return keys; }

private:
    Journal* _journal;
};

class StandInSeasonPass final : public LiveOps::Progression::ISeasonPassService {
public:
    using Reward = LiveOps::Progression::SeasonPassReward;
    // Keeps pointers to the journal and wallet, which must outlive it, but its own copy of the
    // price, so changing the fixture's price later has no effect here.
    StandInSeasonPass(Journal& journal, KeysWallet& wallet, Economy::CurrencyItem price)
        : _journal(&journal), _wallet(&wallet), _price(price) {}

    // Switches the season on or off for the id, the activity queries, both key purchases and the
    // XP query. TryUnlockPremium and TryClaimReward don't look at it.
    bool seasonRunning = true;
    bool premium = false;
    std::optional<Reward> bank;
    int maxBank = 0;
    bool introSeen = false;
    // The season's bank entry and the XP to complete it without the bank.
    std::optional<LiveOps::Progression::SeasonTrackEntry> bankEntry;
    int xpToCompleteSeason = 0;

    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    bool isActiveUnlockedAndOnboarded() const override { return seasonRunning; }
    std::optional<std::string> GetCurrentSeasonId() const override {
        return seasonRunning ? std::optional<std::string>("Season_1") : std::nullopt;
    }
    bool hasCurrentSeason() const override { return seasonRunning; }
    std::optional<LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    void AccumulateXp(int, float, std::string_view) override {}
    // Journals the request before any check, so a refused attempt still leaves its "asked" line
    // with no "spent" line after it. An unlocked track returns before the wallet is reached, so
    // keys can't be taken twice, and premium is set only once the spend has succeeded.
    bool TryUnlockPremiumTrackForChips() override {
        _journal->push_back("unlock for keys asked");
        if (!seasonRunning || premium) return false;
        if (!_wallet->TrySpend("SeasonPassService", "premium", std::span<const Economy::CurrencyItem>(&_price, 1)))
            return false;
        premium = true;
        return true;
    }
    // Charges the same price as the premium unlock and changes nothing but the wallet and journal;
    // no progress is recorded here.
    bool TryPurchaseProgressToNextReward() override {
        _journal->push_back("progress asked");
        if (!seasonRunning) return false;
        return _wallet->TrySpend("SeasonPassService", "tier", std::span<const Economy::CurrencyItem>(&_price, 1));
    }
    // True on the first call only: the assignment inside the expression sets premium and yields
    // true, and later calls take the false branch. No keys are spent and nothing is journaled.
    bool TryUnlockPremium() override { return premium ? false : (premium = true); }
    bool HasUnlockedPremiumForSeason(const std::string&) const override { return premium; }
    // Works on the caller's own reward, taken by reference. One that doesn't report itself
    // Claimable is refused without a journal line.
    bool TryClaimReward(Reward& reward) override {
        if (reward.isClaimable() != Reward::RewardStatus::Claimable) return false;
        _journal->push_back("paid " + reward.rewardId());
        reward.HasBeenClaimed();
        return true;
    }
    // Assigns out even when returning false, so an empty bank clears whatever the caller held
    // there.
    bool GetSeasonBankLoot(std::optional<Reward>& out) const override {
        out = bank;
        return bank.has_value();
    }
    int maxBankPayoutAmount() const override { return maxBank; }
    // Points into the optional, so the result is valid only while bankEntry keeps its value; null
    // stands for no entry.
    const LiveOps::Progression::SeasonTrackEntry* currentSeasonBankReward() const override {
        return bankEntry ? &*bankEntry : nullptr;
    }
    // The return value tells whether a season runs, not whether XP is left. With
    // xpToCompleteSeason at 300, a running season gives 300 without bank tiers and 0 with them,
    // true both times; with no season it gives 0 and false.
    bool TryGetXpRequiredToCompleteCurrentSeason(bool includingBankTiers, int& xpRequired) const override {
        xpRequired = seasonRunning && !includingBankTiers ? xpToCompleteSeason : 0;
        return seasonRunning;
    }
    void SetCurrentSeasonIntroSeen(bool seen) override { introSeen = seen; }
    float xpMultiplier() const override { return 1.0f; }
    void SetXpMultiplier(float) override {}
    float GetXpFromDistance(float distance) const override { return distance; }

private:
    Journal* _journal;
    KeysWallet* _wallet;
    Economy::CurrencyItem _price;
};

class StandInPurchases final : public Shop::Services::IInAppPurchaseService {
public:
    explicit StandInPurchases(Journal& journal) : _journal(&journal) {}
    Engine::EventView<const std::string&> purchaseSucceeded() override { return succeeded.view(); }
    Engine::EventView<const std::string&> purchaseFailed() override { return failed.view(); }
    Engine::EventView<const std::string&> purchaseRestored() override { return restored.view(); }
    Engine::EventView<> productsUpdated() override { return updated.view(); }
    Shop::Services::PurchaseServiceState state() const override {
        return Shop::Services::PurchaseServiceState::CanPurchase;
    }
    void Reinitialize() override {}
    // Reports a started purchase but raises no event, so the test decides the outcome by raising
    // succeeded or failed itself. A missing product id or source appears in the journal as "?".
    bool ReinitializeOrStartPurchase(const std::optional<std::string>& productId,
                                     const std::optional<std::string>& source) override {
        _journal->push_back("store purchase " + productId.value_or("?") + " from '" + source.value_or("?") + "'");
        return true;
    }
    void RestorePurchases() override {}
    void RefreshProducts() override {}

    // Public so that a test can raise them; the views get at them through the accessors above.
    Engine::Event<const std::string&> succeeded, failed, restored;
    Engine::Event<> updated;

private:
    Journal* _journal;
};

class JournalingUISystem final : public UI::Core::IUISystem {
public:
    explicit JournalingUISystem(Journal& journal) : _journal(&journal) {}
    UI::Core::View* currentScreen() const override { return nullptr; }
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return _feedbacks; }
    UI::Core::ScreenResources& screens() override { return _screens; }
    UI::Core::PopupResources& popups() override { return _popups; }
    void SetLayerCamerasActive(bool) override {}
    // This and the next two accessors view one event, so a subscriber to any of them is on the
    // same list. Nothing in this class raises it.
    Engine::EventView<UI::Core::View*> popupShown() override { return _views.view(); }
    Engine::EventView<UI::Core::View*> screenChanged() override { return _views.view(); }
    Engine::EventView<UI::Core::View*> popupClosed() override { return _views.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    bool IsPopupActive() const override { return false; }
    void HideCurrentScreen() override {}
    void CloseCurrentPopup() override { _journal->push_back("popup closed"); }
    void KillIngameFeedback() override {}
    void ShowPopup(UI::Core::View&) override {}
    // Records the counts, not the currencies, and whether a button was passed: a cost of 150 with
    // a null rect gives "not enough: 150 without a button".
    void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost,
                                 Engine::RectTransform* buttonRect) override {
        std::string text = "not enough:";
        for (const auto& item : cost)
            text += " " + std::to_string(item.count());
        _journal->push_back(text + (buttonRect ? " at the button" : " without a button"));
    }

private:
    Journal* _journal;
    UI::Core::InGameFeedbackResources _feedbacks;
    UI::Core::ScreenResources _screens;
    UI::Core::PopupResources _popups;
    Engine::Event<UI::Core::View*> _views;
    Engine::Event<> _closed;
};

class SeasonPassViewsFixture : public ::testing::Test {
protected:
    // Each factory captures this and reads its member when called, returning a pointer that shares
    // ownership with the fixture. The two empty braces leave those services without a factory. A
    // derived SetUp has to call this one before it uses views that need the services.
    void SetUp() override {
        catalogue->seasonPassInAppItem.productId = "vellgate.seasonpass.gold";
        LiveOps::Views::SeasonPassViewServices::InitializeType(
            [this] { return std::static_pointer_cast<Economy::IWallet>(wallet); },
            [this] { return std::static_pointer_cast<UI::Core::IUISystem>(ui); },
            [this] { return std::static_pointer_cast<LiveOps::Progression::ISeasonPassService>(pass); }, {},
            [this] { return catalogue; },
            [this] { return std::static_pointer_cast<Shop::Services::IInAppPurchaseService>(purchases); }, {},
            [this] { return std::static_pointer_cast<Localization::IStrings>(strings); });
    }
    // Runs before the members are destroyed, while the pointer captured by the factories is still
    // good.
    void TearDown() override { LiveOps::Views::SeasonPassViewServices::ResetTypeForTests(); }

    Engine::Runtime runtime;
    Journal journal;
    KeysCurrency keys;
    Economy::CurrencyItem price{&keys, 150};
    std::shared_ptr<TestStrings> strings = std::make_shared<TestStrings>();
    std::shared_ptr<KeysWallet> wallet = std::make_shared<KeysWallet>(journal);
    std::shared_ptr<StandInSeasonPass> pass = std::make_shared<StandInSeasonPass>(journal, *wallet, price);
    std::shared_ptr<StandInPurchases> purchases = std::make_shared<StandInPurchases>(journal);
    std::shared_ptr<JournalingUISystem> ui = std::make_shared<JournalingUISystem>(journal);
    std::shared_ptr<Shop::Services::InAppData> catalogue = std::make_shared<Shop::Services::InAppData>();
};

} // namespace Vellgate::Tests

#pragma once
// The piggy bank (IPiggyBankService) over the save's piggyBankSaveData.
// Every coin or key spend from the wallet (onCurrencySpent) drops
// ceiling(count / rate) chips, computed in single precision, up to the
// capacity; chips beyond it are lost. The first spend that drops a chip
// unlocks the feature ("PiggyBank" reported as unlocked). With the
// countdown on, the spend that first reaches the minimum payout sets the
// expiry to network now plus the designer's hours, once; from then on every
// read and fill first empties an expired bank, unless PreventExpiration
// holds it (a purchase of it is in flight). Opening pays the whole amount
// in the designer's keys (source "PiggyBankService") and resets the bank;
// below the minimum it answers none and changes nothing, so a second
// opening in the same moment pays nothing. The stored amount is clamped to
// the capacity when read. The save is written by the game's next save.
//
// Events: onChipsAddedToPiggyBank(old, new) after each spend that drops a
// chip; onPiggyBankOpened after a payout; onSpendCurrencyButtonPressed
// with the pressed spend button's centre. The notice function is called
// with isFull when a spend crosses the minimum or fills the bank (once per
// crossing: a spend past both calls it once, with true).

#include "liveops/progression/IPiggyBankService.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}
namespace Vellgate::Economy {
class IUnlockService;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ChangeablePiggyBankSaveData;
class ISaveGame;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::LiveOps::Progression {

class PiggyBankData;

class PiggyBankService final : public IPiggyBankService {
public:
    static constexpr const char* FeatureID = "PiggyBank";
    static constexpr const char* PayoutSource = "PiggyBankService";

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<Economy::Wallet> wallet;
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        std::shared_ptr<Economy::IUnlockService> unlockService;
        // Optional: without it the unlock is not reported.
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        // Optional: enqueues the ready-to-open (false) or full (true) notice.
        std::function<void(bool isFull)> enqueueNotice;
    };

    PiggyBankService(std::shared_ptr<const PiggyBankData> data, Dependencies dependencies);
    ~PiggyBankService() override;

    int maxCapacity() const override;
    int minPayout() const override;
    bool canOpen() const override;
    bool isFull() const override;
    bool countdownEnabled() const override;
    std::optional<Engine::DateTime> endTime() const override;
    bool isUnlocked() const override;
    bool infoPopupSeen() const override;
    bool newPiggyBankSeen() const override;
    void setNewPiggyBankSeen(bool seen) override;
    bool canOpenSeen() const override { return _canOpenSeen; }
    void setCanOpenSeen(bool seen) { _canOpenSeen = seen; }
    bool isFullSeen() const override { return _isFullSeen; }
    void setIsFullSeen(bool seen) { _isFullSeen = seen; }
    bool unlockedSeen() const { return _unlockedSeen; }
    void setUnlockedSeen(bool seen) { _unlockedSeen = seen; }
    bool replayUnlockAnimation() const { return _replayUnlockAnimation; }
    void setReplayUnlockAnimation(bool replay) override { _replayUnlockAnimation = replay; }

    int GetPayoutAmount() override;
    std::optional<int> OpenPiggyBank() override;
    void PreventExpiration() override { _allowExpiration = false; }
    void AllowExpiration() override { _allowExpiration = true; }
    void MarkInfoPopupAsSeen() override;
    void Reset();
    void UpdateBreadcrumbInfo() override;
    std::optional<Economy::CurrencyItem> latestAmountEarned() const override { return _latestAmountEarned; }

    Engine::EventView<int, int> onChipsAddedToPiggyBank() override { return _onChipsAdded.view(); }
    Engine::EventView<> onPiggyBankOpened() override { return _onOpened.view(); }
    void OnSpendCurrencyButtonPressed(Engine::Vector3 buttonCentre) override { _onSpendPressed.Publish(buttonCentre); }
    Engine::EventView<Engine::Vector3> onSpendCurrencyButtonPressed() override { return _onSpendPressed.view(); }

    static void Reflect(Engine::TypeBuilder<PiggyBankService>& t);

private:
    Persistence::Save::ChangeablePiggyBankSaveData& Save() const;
    void OnCurrencySpent(const Economy::CurrencyItem& item);
    // The expiry check may empty the bank from any read, so these two are const.
    void ResetIfExpired() const;
    void ResetBank() const;
    int ClampedAmount() const;
    int CurrentAmount() const;

    std::shared_ptr<const PiggyBankData> _data;
    Dependencies _d;
    Engine::Subscription _spent;
    bool _replayUnlockAnimation = false;
    mutable bool _unlockedSeen = false;
    mutable bool _canOpenSeen = false;
    mutable bool _isFullSeen = false;
    bool _allowExpiration = true;
    std::optional<Economy::CurrencyItem> _latestAmountEarned;
    Engine::Event<int, int> _onChipsAdded;
    Engine::Event<> _onOpened;
    Engine::Event<Engine::Vector3> _onSpendPressed;
};

} // namespace Vellgate::LiveOps::Progression

/*
 * Turns wallet spends into saved chips and pays them out as keys. The constructor subscribes
 * OnCurrencySpent, which fills the bank, starts the countdown and raises events and notices;
 * OpenPiggyBank empties it again. Both work from CurrentAmount, which applies the expiry before it
 * reads, so even const queries such as canOpen may reset the save. Amount, end time and popup
 * flags live in the save, while the breadcrumb flags and the expiration hold last only as long as
 * this object.
 */
#include "liveops/services/progression/PiggyBankService.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/progression/PiggyBankData.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::LiveOps::Progression {

PiggyBankService::PiggyBankService(std::shared_ptr<const PiggyBankData> data, Dependencies dependencies)
    : _data(std::move(data)), _d(std::move(dependencies)) {
    // The checks read the members because the parameters have been moved from. They come before
    // the subscription, which already dereferences the wallet.
    if (!_data) throw Engine::ArgumentNullError("piggyBankData");
    if (!_d.saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_d.wallet) throw Engine::ArgumentNullError("wallet");
    if (!_d.dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    if (!_d.unlockService) throw Engine::ArgumentNullError("unlockService");
    _spent =
        _d.wallet->onCurrencySpent().Subscribe([this](const Economy::CurrencyItem& item) { OnCurrencySpent(item); });
}

PiggyBankService::~PiggyBankService() = default;

Persistence::Save::ChangeablePiggyBankSaveData& PiggyBankService::Save() const {
    return _d.saveGame->piggyBankSaveData();
}

int PiggyBankService::maxCapacity() const { return _data->defaultCapacity(); }
int PiggyBankService::minPayout() const { return _data->minimumPayout(); }
bool PiggyBankService::canOpen() const { return CurrentAmount() >= _data->minimumPayout(); }
bool PiggyBankService::isFull() const { return CurrentAmount() >= _data->defaultCapacity(); }
bool PiggyBankService::countdownEnabled() const { return _data->enableCountdown(); }
// Reads the save without the expiry check, so a past end time can be returned until something asks
// for the amount.
std::optional<Engine::DateTime> PiggyBankService::endTime() const { return Save().endTime(); }

// Data without an unlock asset counts as unlocked, so a false result guarantees that unlock() is
// not null; OnCurrencySpent relies on this.
bool PiggyBankService::isUnlocked() const { return !_data->unlock() || _d.unlockService->IsUnlocked(*_data->unlock()); }

bool PiggyBankService::infoPopupSeen() const { return Save().infoPopupSeen(); }
bool PiggyBankService::newPiggyBankSeen() const { return Save().newPiggyBankSeen(); }
void PiggyBankService::setNewPiggyBankSeen(bool seen) { Save().setNewPiggyBankSeen(seen); }
void PiggyBankService::MarkInfoPopupAsSeen() { Save().setInfoPopupSeen(true); }

int PiggyBankService::ClampedAmount() const { return std::clamp(Save().amount(), 0, _data->defaultCapacity()); }

int PiggyBankService::CurrentAmount() const {
    ResetIfExpired();
    return ClampedAmount();
}

int PiggyBankService::GetPayoutAmount() { return CurrentAmount(); }

void PiggyBankService::ResetIfExpired() const {
    if (!_allowExpiration || !_data->enableCountdown()) return;
    const std::optional<Engine::DateTime> end = Save().endTime();
    // No end time means no countdown is running. The end moment itself counts as expired. While
    // expiration is held the end time stays saved, so the first amount read after AllowExpiration
    // still applies it.
    if (end && _d.dateTimeProvider->utcNow() >= *end) ResetBank();
}

void PiggyBankService::ResetBank() const {
    Save().ResetPiggyBank();
    // _latestAmountEarned is left alone, so the last payout can still be read after the reset.
    _isFullSeen = false;
    _unlockedSeen = false;
    _canOpenSeen = false;
    Save().setNewPiggyBankSeen(false);
}

void PiggyBankService::Reset() { ResetBank(); }

void PiggyBankService::UpdateBreadcrumbInfo() {
    _unlockedSeen = true;
    if (canOpen()) _canOpenSeen = true;
    if (isFull()) _isFullSeen = true;
}

void PiggyBankService::OnCurrencySpent(const Economy::CurrencyItem& item) {
    int rate = 0;
    if (dynamic_cast<const Economy::CoinParameters*>(item.type())) rate = _data->coinConversionValue();
    else if (dynamic_cast<const Economy::KeyParameters*>(item.type())) rate = _data->keyConversionValue();
    // Any other currency leaves the rate at 0 and stops here, ahead of the division.
    if (rate < 1) return;
    // At 100 coins per chip, 250 coins give ceil(2.5) = 3 chips; at 2 keys per chip, a single key
    // gives 1.
    const int chips = static_cast<int>(std::ceil(static_cast<float>(item.count()) / static_cast<float>(rate)));
    if (chips <= 0) return;

    if (!isUnlocked()) {
        _d.unlockService->Unlock(*_data->unlock());
        if (_d.featureUnlockAnalytics) _d.featureUnlockAnalytics->LogFeatureUnlock(FeatureID);
    }
    const int capacity = _data->defaultCapacity();
    const int minimum = _data->minimumPayout();
    // Must be read before the new amount is stored: the read empties an expired bank, so the new
    // chips are not added to expired ones.
    const int old = CurrentAmount();
    // The sum is made in long long so it cannot overflow int. With a capacity of 500, 490 + 30 is
    // stored as 500.
    const int now = static_cast<int>(std::clamp<long long>(static_cast<long long>(old) + chips, 0, capacity));
    Save().setAmount(now);
    if (_data->enableCountdown() && !Save().endTime() && now >= minimum)
        Save().setEndTime(_d.dateTimeProvider->utcNow().AddHours(_data->durationAfterThresholdIsPassedInHours()));
    _onChipsAdded.Publish(old, now);
    // With a minimum of 100, going from 90 to 110 crosses it and gives the notice false. A bank
    // already at capacity has old == capacity, so further spends give no notice.
    const bool crossedMinimum = old < minimum && minimum <= now;
    const bool filled = old < capacity && now == capacity;
    if ((crossedMinimum || filled) && _d.enqueueNotice) _d.enqueueNotice(now == capacity);
}

std::optional<int> PiggyBankService::OpenPiggyBank() {
    const int amount = CurrentAmount();
    // The test for 0 matters when the minimum is 0 or less: an empty bank would otherwise pass and
    // pay nothing.
    if (amount == 0 || amount < _data->minimumPayout()) return std::nullopt;
    Economy::CurrencyItem keys(_data->keysParameters(), amount);
    // Set before the wallet earns the keys and before onOpened, so listeners to either can read
    // this payout. Each chip pays one key.
    _latestAmountEarned = keys;
    _d.wallet->Earn(PayoutSource, {keys});
    ResetBank();
    _onOpened.Publish();
    return amount;
}

void PiggyBankService::Reflect(Engine::TypeBuilder<PiggyBankService>& t) {
    t.Name("PiggyBankService").Implements<IPiggyBankService>();
}

} // namespace Vellgate::LiveOps::Progression

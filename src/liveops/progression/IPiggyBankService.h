#pragma once
// The piggy bank: coins and keys spent from the wallet drop chips into it
// (one chip is one key), up to its capacity; from the minimum payout on a
// real-money purchase opens it and pays the chips as keys. Read by the
// badges' conditions, the menu's piggy bank button and popups, and opened by
// the open-piggy-bank reward kind.
//
// Events: onChipsAddedToPiggyBank(old, new) after every spend that drops a
// chip (also when the bank was full already), onPiggyBankOpened after a
// payout, onSpendCurrencyButtonPressed(centre) when a spend button is
// pressed.

#include "economy/records/CurrencyItem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <optional>

namespace Vellgate::LiveOps::Progression {

class IPiggyBankService {
public:
    virtual ~IPiggyBankService() = default;

    virtual int maxCapacity() const = 0;
    virtual int minPayout() const = 0;
    // The payout reached the minimum / the capacity.
    virtual bool canOpen() const = 0;
    virtual bool isFull() const = 0;
    virtual bool countdownEnabled() const = 0;
    // The expiry moment (UTC); none while no countdown runs.
    virtual std::optional<Engine::DateTime> endTime() const = 0;
    virtual bool isUnlocked() const = 0;
    virtual bool infoPopupSeen() const = 0;
    // A new bank (after a reset) not yet seen in the main popup.
    virtual bool newPiggyBankSeen() const = 0;
    virtual void setNewPiggyBankSeen(bool seen) = 0;
    // Which states the player acknowledged by opening the popup.
    virtual bool canOpenSeen() const = 0;
    virtual bool isFullSeen() const = 0;

    // The saved chips after the expiry check, within 0 and the capacity.
    virtual int GetPayoutAmount() = 0;
    // Pays the saved keys into the wallet (source "PiggyBankService") when
    // they reach the minimum payout and answers how many it paid (the
    // bank's currency is always keys); none and nothing changed otherwise.
    virtual std::optional<int> OpenPiggyBank() = 0;
    // While prevented, an expired bank keeps its chips (a purchase of it is
    // in flight).
    virtual void PreventExpiration() = 0;
    virtual void AllowExpiration() = 0;
    virtual void MarkInfoPopupAsSeen() = 0;
    // The menu button's press: the unlocked, openable and full states as seen.
    virtual void UpdateBreadcrumbInfo() = 0;
    // The last opening's keys; none before the first.
    virtual std::optional<Economy::CurrencyItem> latestAmountEarned() const = 0;

    // A spend button was pressed (a level-up price): its centre in world
    // space, told on onSpendCurrencyButtonPressed, where the menu's chip
    // counter lets the chips of the spend fly from.
    virtual void OnSpendCurrencyButtonPressed(Engine::Vector3 buttonCentre) = 0;

    // The opening celebration's end: the main menu's bank button hides and
    // replays its unlock animation next time it shows.
    virtual void setReplayUnlockAnimation(bool replay) { (void)replay; }

    virtual Engine::EventView<int, int> onChipsAddedToPiggyBank() = 0;
    virtual Engine::EventView<> onPiggyBankOpened() = 0;
    virtual Engine::EventView<Engine::Vector3> onSpendCurrencyButtonPressed() = 0;
};

} // namespace Vellgate::LiveOps::Progression

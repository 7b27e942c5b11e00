#pragma once
// The piggy bank as rewards open it and badges read it. Least form: the piggy-bank issue adds
// the saving, capacity and its views.

#include <optional>

namespace Vellgate::LiveOps::Progression {

class IPiggyBankService {
public:
    virtual ~IPiggyBankService() = default;
    // Pays the saved keys into the wallet (source "PiggyBankService") when
    // they reach the minimum payout and answers how many it paid (the
    // bank's currency is always keys); none and nothing changed otherwise.
    virtual std::optional<int> OpenPiggyBank() = 0;

    // The seen flags and states the badges' conditions read: a new bank
    // (after a reset) not yet seen, the bank can be opened (the payout
    // reached the minimum) and whether that was seen, the bank is full
    // (the payout reached the capacity) and whether that was seen, and
    // whether its info popup was seen.
    virtual bool newPiggyBankSeen() const = 0;
    virtual bool canOpen() const = 0;
    virtual bool canOpenSeen() const = 0;
    virtual bool isFull() const = 0;
    virtual bool isFullSeen() const = 0;
    virtual bool infoPopupSeen() const = 0;
};

} // namespace Vellgate::LiveOps::Progression

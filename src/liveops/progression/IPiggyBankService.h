#pragma once
// The piggy bank as rewards open it. Least form: the piggy-bank issue adds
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
};

} // namespace Vellgate::LiveOps::Progression

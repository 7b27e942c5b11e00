#pragma once
// Bonus event: every hammer paid into the wallet counts, whatever pays it
// (a run's hammers at its end, any loot, this event's own tiers); hammers
// the wallet refuses do not. EarnCurrencyBonusEvent<T> counts one
// currency kind; this is its hammer form.

#include "economy/HammerParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/base/Subscription.h"
#include "liveops/events/IEarnHammersBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::LiveOps::Events {

template <class TCurrency>
class EarnCurrencyBonusEvent : public BonusEvent {
public:
    // Fails: without a wallet, ArgumentNullError("wallet").
    EarnCurrencyBonusEvent(Parts parts, std::shared_ptr<Economy::Wallet> wallet)
        : BonusEvent(std::move(parts)), _wallet(std::move(wallet)) {
        if (!_wallet) throw Engine::ArgumentNullError("wallet");
        _gained = _wallet->onCurrencyGained().Subscribe([this](Economy::CurrencyParameters& currency, int amount) {
            if (dynamic_cast<TCurrency*>(&currency)) UpdateProgress(amount, true);
        });
    }

private:
    std::shared_ptr<Economy::Wallet> _wallet;
    Engine::Subscription _gained;
};

class EarnHammersBonusEvent final : public EarnCurrencyBonusEvent<Economy::HammerParameters>,
                                    public IEarnHammersBonusEvent {
public:
    using EarnCurrencyBonusEvent::EarnCurrencyBonusEvent;
};

} // namespace Vellgate::LiveOps::Events

#pragma once
// Services that write what they are asked into a journal: a wallet of one
// balance (the counts of a price are summed, whatever their kind; it can be
// told to refuse a spend it said it could pay), the currency snapshots and
// the room upgrade analytics.

#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IWallet.h"
#include "hideout/IRoomUpgradeAnalytics.h"

#include <string>
#include <vector>

namespace Vellgate::Tests {

using Journal = std::vector<std::string>;

class JournalWallet final : public Economy::IWallet {
public:
    explicit JournalWallet(Journal& journal) : _journal(&journal) {}
    bool CanSpend(std::span<const Economy::CurrencyItem> currency) const override {
        _journal->push_back("can spend " + std::to_string(Total(currency)));
        return Affordable(currency);
    }
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::span<const Economy::CurrencyItem> currency) override {
        _journal->push_back("spend " + std::string(source) + " '" + std::string(purchaseName) + "' " +
                            std::to_string(Total(currency)));
        if (refuseSpend || !Affordable(currency)) return false;
        balance -= Total(currency);
        return true;
    }
    int GetCurrencyAmount(Economy::CurrencyParameters&) const override { return balance; }
    int balance = 0;
    bool refuseSpend = false;

private:
    bool Affordable(std::span<const Economy::CurrencyItem> currency) const { return Total(currency) <= balance; }
    static int Total(std::span<const Economy::CurrencyItem> currency) {
        int total = 0;
        for (const Economy::CurrencyItem& item : currency)
            total += item.count();
        return total;
    }
    Journal* _journal;
};

class JournalSnapshots final : public Economy::IPlayerCurrencySnapshotAnalytics {
public:
    explicit JournalSnapshots(Journal& journal) : _journal(&journal) {}
    void LogSnapshot(Economy::PlayerCurrencySnapshotTrigger trigger) override {
        _journal->push_back("snapshot " + Economy::ToString(trigger));
    }

private:
    Journal* _journal;
};

class JournalRoomUpgradeAnalytics final : public Hideout::IRoomUpgradeAnalytics {
public:
    explicit JournalRoomUpgradeAnalytics(Journal& journal) : _journal(&journal) {}
    void LogHideoutRoomUpgraded(std::string_view room, int level, std::span<const Economy::CurrencyItem>) override {
        _journal->push_back("UpgradePurchased Item=" + std::string(room) + std::to_string(level));
    }

private:
    Journal* _journal;
};

} // namespace Vellgate::Tests

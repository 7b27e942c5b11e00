#pragma once
// A reward: a kind and a base amount of at least 1. Immutable. The amount
// paid and shown is the base amount through the kind's GetRewardAmount (a
// bonus); the stored form keeps the base amount, so a bonus is applied
// again whenever a restored loot is read. Text form "{amount}x{asset}".
//
// Fails: an amount below 1 is ArgumentOutOfRangeError for
// "<asset name>:amount"; a missing kind is ArgumentNullError for
// "parameters".

#include "economy/records/SerializableLoot.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class LootParameters;

class LootParameterLookup;

class Loot {
public:
    // Designer data only: amount 1, no kind.
    Loot() = default;
    Loot(LootParameters* parameters, int amount);
    virtual ~Loot() = default;
    Loot(const Loot&) = default;
    Loot& operator=(const Loot&) = default;

    LootParameters* parameters() const { return _parameters; }
    int baseAmount() const { return _amount; }
    int amount() const;
    bool isModified() const;
    std::string icon() const;
    std::string iconBig() const;
    bool HasDescriptions() const;
    std::optional<std::string> GetDescriptionForUnlock() const;
    std::optional<std::string> GetDescriptionForUnlocked() const;
    std::optional<std::string> GetDescriptionForTokenBonus() const;
    std::string GetDescriptionNumeric() const;

    // None (and nothing paid) without a kind.
    std::optional<Loot> Payout(std::string_view source) const;
    // The kind's CheckPayout: throws what Payout would fail with; nothing
    // without a kind.
    void CheckPayout() const;
    std::string ToString() const;
    SerializableLoot Serializable() const;

    static void Reflect(Engine::TypeBuilder<Loot>& t);

    // Stored fields.
    LootParameters* _parameters = nullptr;
    int _amount = 1;
};

class LootExtensions {
public:
    // Pays every loot in order with the one source; an error stops it and propagates.
    static void Payout(std::span<const Loot> loot, std::string_view source);
    // The stored rewards whose kind still exists and whose amount is valid,
    // in order. Every reader of stored rewards goes through here, so a kind
    // removed from the game (or a broken amount) logs its id and drops only
    // that reward rather than failing the whole record.
    static std::vector<Loot> FromSerializable(LootParameterLookup& lookup, std::span<const SerializableLoot> stored);
};

} // namespace Vellgate::Economy

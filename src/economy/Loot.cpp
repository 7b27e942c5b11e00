/*
 * Joins a reward kind to a base amount and leaves display, bonus and payout to the kind, with a
 * plain fallback where there is none. Descriptions and the text form use the amount after the
 * bonus, while Serializable writes the base amount. FromSerializable is the way back and filters
 * out the entries for which the constructor would throw.
 */
#include "economy/Loot.h"

#include "core/logging/Log.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

Loot::Loot(LootParameters* parameters, int amount) {
    // The amount is tested before the kind, so a null kind with amount 0 fails as out of range,
    // not as a missing kind. The name is therefore read behind its own null test.
    if (amount < 1)
        throw Engine::ArgumentOutOfRangeError((parameters ? parameters->name() : std::string()) + ":amount");
    if (!parameters) throw Engine::ArgumentNullError("parameters");
    _parameters = parameters;
    _amount = amount;
}

// With base amount 10 and a kind that doubles rewards this answers 20, while _amount stays 10.
int Loot::amount() const { return _parameters ? _parameters->GetRewardAmount(_amount) : _amount; }
bool Loot::isModified() const { return _parameters && _parameters->isModified(); }
std::string Loot::icon() const { return _parameters ? _parameters->icon() : std::string(); }
std::string Loot::iconBig() const { return _parameters ? _parameters->iconBig() : std::string(); }
bool Loot::HasDescriptions() const { return _parameters && _parameters->HasDescriptions(); }

std::optional<std::string> Loot::GetDescriptionForUnlock() const {
    // The kind receives the amount with the bonus already in it; an override that called
    // GetRewardAmount again would count the bonus twice.
    return _parameters ? _parameters->GetDescriptionForUnlock(amount()) : std::nullopt;
}
std::optional<std::string> Loot::GetDescriptionForUnlocked() const {
    return _parameters ? _parameters->GetDescriptionForUnlocked(amount()) : std::nullopt;
}
std::optional<std::string> Loot::GetDescriptionForTokenBonus() const {
    return _parameters ? _parameters->GetDescriptionForTokenBonus() : std::nullopt;
}
std::string Loot::GetDescriptionNumeric() const {
    return _parameters ? _parameters->GetDescriptionNumeric(amount()) : std::to_string(_amount);
}

std::optional<Loot> Loot::Payout(std::string_view source) const {
    if (!_parameters) return std::nullopt;
    return _parameters->Payout(*this, source);
}

void Loot::CheckPayout() const {
    if (_parameters) _parameters->CheckPayout(*this);
}

// A base amount of 5 without a bonus and a kind named Gold give "5xGold"; without a kind only "5x"
// is left.
std::string Loot::ToString() const { return std::to_string(amount()) + "x" + (_parameters ? _parameters->name() : ""); }

SerializableLoot Loot::Serializable() const {
    return SerializableLoot{_parameters ? _parameters->serializableId() : std::string(), _amount};
}

void Loot::Reflect(Engine::TypeBuilder<Loot>& t) {
    t.Name("Loot").Field("_parameters", &Loot::_parameters).Field("_amount", &Loot::_amount);
}

void LootExtensions::Payout(std::span<const Loot> loot, std::string_view source) {
    // The loot each payout answers is discarded here. A caller that must present what a kind
    // resolved into has to call Payout on each loot itself.
    for (const Loot& each : loot)
        (void)each.Payout(source);
}

std::vector<Loot> LootExtensions::FromSerializable(LootParameterLookup& lookup,
                                                   std::span<const SerializableLoot> stored) {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Loot");
    std::vector<Loot> loot;
    loot.reserve(stored.size());
    for (const SerializableLoot& each : stored) {
        LootParameters* kind = lookup.TryGet(each.lootParameterId);
        if (!kind) {
            log->Error("Stored reward with unknown loot id " + each.lootParameterId + " dropped");
            continue;
        }
        // This test has to stay ahead of emplace_back, whose constructor throws below 1 and would
        // lose the whole list. Stored amounts 3, 0 and 2 of known kinds come back as two loots, 3
        // and 2.
        if (each.amount < 1) {
            log->Error("Stored reward " + each.lootParameterId + " with amount " + std::to_string(each.amount) +
                       " dropped");
            continue;
        }
        loot.emplace_back(kind, each.amount);
    }
    return loot;
}

} // namespace Vellgate::Economy

#include "online/WeightedSpawnerOverrideReader.h"

#include "core/logging/Log.h"
#include "online/SettingsData.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/ValueDictionary.h"

#include <cmath>

namespace Vellgate::Online {

namespace {

using Persistence::Serialization::Value;

const std::shared_ptr<Core::Logging::Log>& Logger() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("WeightedSpawnerOverrideData");
    return log;
}

const std::string* StringField(const Value& record, std::string_view key) {
    const Value* field = record.asDictionary().Find(key);
    return field && field->isString() ? &field->asString() : nullptr;
}

// NaN for anything that is not a number.
double NumberOf(const Value* value) {
    if (!value) return std::nan("");
    switch (value->kind()) {
    case Persistence::Serialization::ValueKind::Int32:
        return value->asInt32();
    case Persistence::Serialization::ValueKind::Int64:
        return static_cast<double>(value->asInt64());
    case Persistence::Serialization::ValueKind::UInt64:
        return static_cast<double>(value->asUInt64());
    case Persistence::Serialization::ValueKind::Double:
        return value->asDouble();
    case Persistence::Serialization::ValueKind::Decimal:
        return value->asDecimal().ToDouble();
    default:
        return std::nan("");
    }
}

} // namespace

std::shared_ptr<const Interactables::WeightedSpawnerOverrideList>
WeightedSpawnerOverrideReader::Read(const SettingsData& settings) {
    const Value& array = settings.weightedSpawnerOverrideData;
    if (!array.isList()) return nullptr;
    auto records = std::make_shared<Interactables::WeightedSpawnerOverrideList>();
    for (const Value& recordValue : array.asList()) {
        const std::string* key = recordValue.isDictionary() ? StringField(recordValue, "spawnerTypeKey") : nullptr;
        if (!key) {
            Logger()->Warning("Ignoring a spawner override record without a spawnerTypeKey");
            continue;
        }
        Interactables::WeightedSpawnerOverrideData record;
        record.spawnerTypeKey = *key;
        const Value* overrides = recordValue.asDictionary().Find("overrides");
        if (overrides && overrides->isList()) {
            for (const Value& entry : overrides->asList()) {
                const std::string* powerup = entry.isDictionary() ? StringField(entry, "powerup") : nullptr;
                const Value* weight = entry.isDictionary() ? entry.asDictionary().Find("weight") : nullptr;
                const double value = NumberOf(weight);
                if (!powerup || !std::isfinite(value) || value < 0.0 || !std::isfinite(static_cast<float>(value))) {
                    Logger()->Warning("Ignoring the override " + (powerup ? *powerup : std::string("(unnamed)")) +
                                      " of " + record.spawnerTypeKey +
                                      ": its weight must be a finite number of 0 or more");
                    continue;
                }
                record.overrides.push_back({*powerup, static_cast<float>(value)});
            }
        }
        records->push_back(std::move(record));
    }
    return records;
}

} // namespace Vellgate::Online

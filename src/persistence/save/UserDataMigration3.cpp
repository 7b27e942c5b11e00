/*
 * Rewrites the untyped save tree in three stages: it gathers the unlock keys already stored, adds
 * those earned by old play data, then writes the whole set back as a list. The same set carries
 * through all stages, so keys a player already holds survive.
 */
#include "persistence/save/UserDataMigration3.h"

#include "engine/base/OrderedSet.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

namespace Vellgate::Persistence::Save {

UserDataMigration3::UserDataMigration3()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 2, 3, Accepts::ExactlyFrom,
                    SaveSalts::UserData(2), SaveSalts::UserData(3)) {}

void UserDataMigration3::Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const {
    using Serialization::Value;
    // More than this many runs in total means the player met the dailies
    // before they were gated behind an unlock.
    constexpr int DailyUnlockRuns = 2;

    Engine::OrderedSet<std::string> unlocks;
    // A missing, non-dictionary or null record leaves the set empty, and the additions below still
    // run.
    const Value* unlocksData = data.Find("unlocksData");
    if (unlocksData != nullptr && unlocksData->isDictionary()) {
        if (const Value* stored = unlocksData->asDictionary().Find("unlocks"); stored != nullptr && !stored->isNull())
            unlocks =
                Serialization::SerializerExtensions::ConvertValue<Engine::OrderedSet<std::string>>(serializer, *stored);
    }

    const Value* stats = data.Find("stats");
    const Value* characterStats =
        stats != nullptr && stats->isDictionary() ? stats->asDictionary().Find("characterStats") : nullptr;
    // Sums the runs of all characters in a long long, so that several large int counts do not
    // overflow. Characters with 1 and 2 runs give 3, which passes the limit of 2; 1 and 1 give 2,
    // which does not.
    if (characterStats != nullptr && characterStats->isDictionary()) {
        long long runs = 0;
        for (const auto& entry : characterStats->asDictionary()) {
            if (!entry.value.isDictionary()) continue;
            if (const Value* r = entry.value.asDictionary().Find("runs"); r != nullptr && !r->isNull())
                runs += Serialization::SerializerExtensions::ConvertValue<int>(serializer, *r);
        }
        if (runs > DailyUnlockRuns) {
            unlocks.insert("DailyGift");
            unlocks.insert("DailyGoals");
        }
    }

    Value* dailySurprise = data.Find("dailySurpriseData");
    if (dailySurprise != nullptr && dailySurprise->isDictionary()) {
        const Value* isActive = dailySurprise->asDictionary().Find("isActive");
        if (isActive != nullptr && !isActive->isNull() &&
            Serialization::SerializerExtensions::ConvertValue<bool>(serializer, *isActive))
            unlocks.insert("DailySurprise");
    }

    Value list = Value::MakeList();
    for (const std::string& key : unlocks)
        list.asList().emplace_back(key);
    // An existing dictionary is kept and just its "unlocks" entry is set; anything else is
    // replaced by a new dictionary. The list is stored even when it is empty.
    Value* target = data.Find("unlocksData");
    if (target == nullptr || !target->isDictionary()) {
        data.Set("unlocksData", Value::MakeDictionary());
        target = data.Find("unlocksData");
    }
    target->asDictionary().Set("unlocks", std::move(list));

    // Looked up again because the Set on data above may have moved its entries. The flag goes
    // last, after it has been read.
    if (dailySurprise = data.Find("dailySurpriseData"); dailySurprise != nullptr && dailySurprise->isDictionary())
        dailySurprise->asDictionary().Remove("isActive");
}

} // namespace Vellgate::Persistence::Save

/*
 * Wraps each of three single records in a new dictionary under a fixed challenge id and stores
 * that under a new top-level key. A table drives the loop, so the three moves share one path.
 */
#include "persistence/save/UserDataMigration5.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

namespace Vellgate::Persistence::Save {

UserDataMigration5::UserDataMigration5()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 4, 5, Accepts::ExactlyFrom,
                    SaveSalts::UserData(4), SaveSalts::UserData(5)) {}

void UserDataMigration5::Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const {
    (void)serializer;
    using Serialization::Value;
    struct Move {
        const char* oldKey;
        const char* newKey;
        const char* challengeId;
    };
    static constexpr Move Moves[] = {
        {"timeTrialChallenge", "timeTrialChallengeEvents", "TimeTrialUnderground"},
        {"goldRushChallenge", "goldRushChallengeEvents", "GoldRushDowntown"},
        {"hackBallChallenge", "hackBallChallengeEvents", "HackAttackDowntown"},
    };
    for (const Move& move : Moves) {
        const Value* old = data.Find(move.oldKey);
        // A missing or null record produces no new key, and a null entry stays where it is.
        if (old == nullptr || old->isNull()) continue;
        Value events = Value::MakeDictionary();
        // Copies the record before Remove, which ends the entry that old points to. A
        // goldRushChallenge of X becomes goldRushChallengeEvents holding GoldRushDowntown: X.
        events.asDictionary().Set(move.challengeId, *old);
        data.Remove(move.oldKey);
        data.Set(move.newKey, std::move(events));
    }
}

} // namespace Vellgate::Persistence::Save

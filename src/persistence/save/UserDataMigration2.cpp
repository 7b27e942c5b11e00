/*
 * Removes one top-level entry by its key from the untyped dictionary, so no typed form of the old
 * record is needed.
 */
#include "persistence/save/UserDataMigration2.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

namespace Vellgate::Persistence::Save {

// The input salt, UserData(1), is the output salt of the step before, so the two chain.
UserDataMigration2::UserDataMigration2()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 1, 2, Accepts::AtMostFrom,
                    SaveSalts::UserData(1), SaveSalts::UserData(2)) {}

void UserDataMigration2::Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const {
    (void)serializer;
    data.Remove("energySaveData");
}

} // namespace Vellgate::Persistence::Save

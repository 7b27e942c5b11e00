/*
 * Deletes two top-level entries by key, with no conversion and hence no use of the serializer.
 */
#include "persistence/save/UserDataMigration4.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

namespace Vellgate::Persistence::Save {

// Takes UserData(3), the salt the previous step writes under, and moves on to UserData(4), so the
// steps must run in order.
UserDataMigration4::UserDataMigration4()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 3, 4, Accepts::ExactlyFrom,
                    SaveSalts::UserData(3), SaveSalts::UserData(4)) {}

void UserDataMigration4::Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const {
    (void)serializer;
    data.Remove("cityJourneyData");
    data.Remove("cityJourneyMissionData");
}

} // namespace Vellgate::Persistence::Save

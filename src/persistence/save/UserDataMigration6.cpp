/*
 * Appends one completed step to the onboarding list when two earlier steps are both in it. If the
 * record or its list is absent or of another kind, the data is left as it is.
 */
#include "persistence/save/UserDataMigration6.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

namespace Vellgate::Persistence::Save {

UserDataMigration6::UserDataMigration6()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 5, 6, Accepts::ExactlyFrom,
                    SaveSalts::UserData(5), SaveSalts::UserData(6)) {}

void UserDataMigration6::Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const {
    (void)serializer;
    using Serialization::Value;
    Value* onboarding = data.Find("onboardingData");
    if (onboarding == nullptr || !onboarding->isDictionary()) return;
    Value* completed = onboarding->asDictionary().Find("onboardingCompleted");
    if (completed == nullptr || !completed->isList()) return;
    // Entries that are not strings are passed over, since asString is called after the isString
    // test.
    auto has = [&](std::string_view key) {
        for (const Value& v : completed->asList())
            if (v.isString() && v.asString() == key) return true;
        return false;
    };
    // The last test keeps the key from being added twice. A list with Workshop alone stays
    // unchanged.
    if (has("Workshop") && has("WorkshopClaimLoot") && !has("WorkshopMagnetLevelUp"))
        completed->asList().emplace_back("WorkshopMagnetLevelUp");
}

} // namespace Vellgate::Persistence::Save

/*
 * Supplies the base migration with the step from 0 to 1, std::nullopt as input salt and
 * UserData(1) as output salt.
 */
#include "persistence/save/UserDataMigration1.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/CloudSaveData.h"

namespace Vellgate::Persistence::Save {

UserDataMigration1::UserDataMigration1()
    : DataMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>(), 0, 1, Accepts::AtMostFrom, std::nullopt,
                    SaveSalts::UserData(1)) {}

} // namespace Vellgate::Persistence::Save

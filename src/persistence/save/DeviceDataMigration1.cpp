/*
 * Binds the step to the same TypeInfo the templated Migrate fetches, which lets the registry find
 * it by address.
 */
#include "persistence/save/DeviceDataMigration1.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/DeviceData.h"

namespace Vellgate::Persistence::Save {

DeviceDataMigration1::DeviceDataMigration1()
    : DataMigration(Engine::TypeRegistry::Default().Get<DeviceData>(), 0, 1, Accepts::AtMostFrom, std::nullopt,
                    SaveSalts::DeviceData()) {}

} // namespace Vellgate::Persistence::Save

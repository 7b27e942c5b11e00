#pragma once
// Device data version 0 (under no salt) to 1: no rewrite. Writes with the
// device salt.

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class DeviceDataMigration1 final : public DataMigration {
public:
    DeviceDataMigration1();
};

} // namespace Vellgate::Persistence::Save

#pragma once
// Version 0 (written before any migration, under no salt) to 1: no rewrite.

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration1 final : public DataMigration {
public:
    UserDataMigration1();
};

} // namespace Vellgate::Persistence::Save

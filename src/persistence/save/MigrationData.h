#pragma once
// The registry's entry for one record type: its current version (read from
// the type when the entry is made) and its steps in registration order.

#include <memory>
#include <vector>

namespace Vellgate::Persistence::Save {

class IDataMigration;

struct MigrationData {
    int currentDataVersion = 0;
    std::vector<std::shared_ptr<IDataMigration>> migrations;
};

} // namespace Vellgate::Persistence::Save

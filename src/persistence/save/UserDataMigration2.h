#pragma once
// Version 1 to 2: drops "energySaveData", so every player's energy state
// starts afresh at the next load.

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration2 final : public DataMigration {
public:
    UserDataMigration2();

protected:
    void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const override;
};

} // namespace Vellgate::Persistence::Save

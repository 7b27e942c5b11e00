#pragma once
// Version 5 to 6: players who had finished the workshop onboarding up to
// claiming loot also get the newer magnet level-up step marked completed.

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration6 final : public DataMigration {
public:
    UserDataMigration6();

protected:
    void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const override;
};

} // namespace Vellgate::Persistence::Save

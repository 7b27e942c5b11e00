#pragma once
// Version 2 to 3: unlocks the dailies for players who had them before they
// became unlockable: "DailyGift" and "DailyGoals" after more than 2 runs
// in total, "DailySurprise" when a daily surprise was active (whose
// "isActive" flag is then dropped).

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration3 final : public DataMigration {
public:
    UserDataMigration3();

protected:
    void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const override;
};

} // namespace Vellgate::Persistence::Save

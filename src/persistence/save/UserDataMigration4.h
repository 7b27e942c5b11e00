#pragma once
// Version 3 to 4: drops the retired "cityJourneyData" and
// "cityJourneyMissionData".

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration4 final : public DataMigration {
public:
    UserDataMigration4();

protected:
    void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const override;
};

} // namespace Vellgate::Persistence::Save

#pragma once
// Version 4 to 5: moves the single challenge records into per-challenge
// maps: "timeTrialChallenge" to "timeTrialChallengeEvents" under
// "TimeTrialUnderground", "goldRushChallenge" to "goldRushChallengeEvents"
// under "GoldRushDowntown", "hackBallChallenge" to "hackBallChallengeEvents"
// under "HackAttackDowntown".

#include "persistence/save/DataMigration.h"

namespace Vellgate::Persistence::Save {

class UserDataMigration5 final : public DataMigration {
public:
    UserDataMigration5();

protected:
    void Rewrite(Serialization::ValueDictionary& data, Serialization::Serializer& serializer) const override;
};

} // namespace Vellgate::Persistence::Save

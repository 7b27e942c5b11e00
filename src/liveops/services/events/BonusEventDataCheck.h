#pragma once
// The designer rules of the bonus-event data assets, which the events rely
// on at run time: exactly seven reward tiers, each with an id that no other
// tier of the event has, and a condition under which progress counts.
//
// Run checks every BonusEventData asset of the content for the content
// check: one problem per refused asset, naming the file, the event id and
// each broken rule, e.g. ".../HammerBonusEvent.json: bonus event data
// HammerBonusEvent is refused: _rewards: there must be exactly 7 tiers,
// found 6".

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::LiveOps::Events {

class BonusEventData;

class BonusEventDataCheck {
public:
    BonusEventDataCheck() = delete;

    static constexpr int TierCount = 7;
    static constexpr const char* MissingConditionMessage = "no condition to progress is set";

    // Every broken rule of one asset, each as "<field>: <rule>"; empty when
    // the asset is fine.
    static std::vector<std::string> Problems(const BonusEventData& data);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::LiveOps::Events

#pragma once
// One reward of the daily surprise (a designer data asset, one per
// reward): its id in the save's completion map (unique within the series),
// the loot a claim pays, the texts and pictures the popups show, whether
// it is simply collected (claimable) or best tried in a run, and the text
// keys of its reminder's title and body, and an optional extra view the
// presentation popup places (a template whose root carries a
// DailySurpriseExtraUIBase). Text form "{id} - {loot}".

#include "economy/Loot.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward {
    std::string notificationHeaderKey;
    std::string notificationTextKey;
    std::string id;
    Economy::Loot reward;
    Localization::StringIDKey titleIDKey;
    Localization::StringIDKey flavorTextIDKey;
    std::string icon;
    std::string banner;
    bool claimable = true;
    Engine::SceneObject* extraUnlockUI = nullptr;

    std::string ToString() const { return id + " - " + reward.ToString(); }

    static void Reflect(Engine::TypeBuilder<DailySurpriseReward>& t);
};

} // namespace Vellgate::LiveOps::Progression

#pragma once
// One reward tier of a bonus event, inside its data asset: the tier's id
// (a GUID text made when the tier is created, then kept in the asset; the
// save remembers claims by it, so it must be unique within the event), the
// progress the tier requires and the loot it pays.
//
// Content form: {"_id": "...", "_progressRequired": n, "_rewards": [loot...]}.

#include "economy/Loot.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class BonusEventReward {
public:
    const std::string& id() const { return _id; }
    int progressRequired() const { return _progressRequired; }
    const std::vector<Economy::Loot>& rewards() const { return _rewards; }

    static void Reflect(Engine::TypeBuilder<BonusEventReward>& t);

    std::string _id;
    int _progressRequired = 0;
    std::vector<Economy::Loot> _rewards;
};

} // namespace Vellgate::LiveOps::Events

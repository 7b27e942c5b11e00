/*
 * Holds plain stored values without logic: a flag for each reward key and an end time.
 */
#pragma once
// Daily-surprise rewards (user-data key "dailySurpriseData").

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct DailySurpriseSerializedData {
    Engine::OrderedMap<std::string, bool> completedRewards;
    // Empty in a new record, so test it before use.
    std::optional<Engine::DateTime> endTime;

    static void Reflect(Engine::TypeBuilder<DailySurpriseSerializedData>& t);
};

} // namespace Vellgate::Persistence::Save

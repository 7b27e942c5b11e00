#pragma once
// Talent points and activated talents (user-data key "talentsData").

#include "engine/base/OrderedMap.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct TalentsData {
    int talentPoints = 0;
    Engine::OrderedMap<std::string, bool> talentsActivated;

    static void Reflect(Engine::TypeBuilder<TalentsData>& t);
};

} // namespace Vellgate::Persistence::Save

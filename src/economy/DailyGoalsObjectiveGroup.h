#pragma once
// Names the group a daily goal belongs to (an empty data asset; the
// dailies popup groups by it).

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class DailyGoalsObjectiveGroup {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailyGoalsObjectiveGroup");
    }
};

} // namespace Vellgate::Economy

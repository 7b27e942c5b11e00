#pragma once
// The in-run notification display of an in-run screen. Least form: it
// records the areas it was asked to announce; the in-run HUD issue adds
// the queue, the blacklist and the visit record.

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class AreaData;
}

namespace Vellgate::UI::Run {

class InGameNotificationUI {
public:
    virtual ~InGameNotificationUI() = default;

    // Announces a newly entered world (once per world, in the full form).
    virtual void VisitWorld(const Economy::AreaData& data) { _visitedAreas.push_back(&data); }

    const std::vector<const Economy::AreaData*>& visitedAreas() const { return _visitedAreas; }

private:
    std::vector<const Economy::AreaData*> _visitedAreas;
};

} // namespace Vellgate::UI::Run

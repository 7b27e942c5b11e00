#pragma once
// Visited worlds and areas. An area is stored as "<world>-<zone>" with the
// names of the world and the zone (for example "Main-Zone1").

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/AreaSaveData.h"

#include <memory>
#include <string>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Persistence::Save {

class ChangeableAreaData final : public ChangeableData<AreaSaveData> {
public:
    bool HasVisited(Level::LevelWorld world, Level::LevelZone zone) const;
    bool HasVisitedWorld(Level::LevelWorld world) const;
    void Visit(Level::LevelWorld world, Level::LevelZone zone);
    void Debug_ResetVisitedAreas() { _data->visitedAreas.clear(); }
    // One message: "Visited Areas:" and one line per area.
    void Debug_LogVisitedAreas() const;

    static std::string FormatArea(Level::LevelWorld world, Level::LevelZone zone);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Persistence::Save

#pragma once
// The saved state of an interrupted run, from which the next start resumes
// it. Stored inside the device record under "resumeRunData". The parts are
// readable by everyone and replaced only through the constructor and
// ClearSave; the run, the revive popup and the menu state drive its life:
// empty -> stored (saveIsValid) -> not valid while a revive is pending ->
// stored again, or cleared at the end of the run.
//
// A save is resumable (DoesSaveExists) only when every part is present,
// the normal run mode has a resume chunk in its world, it was written by
// the running application version, it is valid and its run counters are
// possible (distance and score not negative, a finite duration not
// negative). The running version and the worlds of the normal run mode's
// resume chunks come from InitializeType, which the composition root calls
// once; before that no save is resumable and a new save is stamped with an
// empty version. With InitializeChecks the milestone and area parts must
// also make sense: the next milestone at least the first one and no
// further than one interval beyond the saved distance, the saved zone a
// single zone enabled for the saved world.

#include "analytics/SingleRunAnalyticsData.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/LevelCollection.h"
#include "persistence/save/MilestoneCollection.h"
#include "persistence/save/RunDataCollection.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class ResumeRunSaveData {
public:
    // The worlds that the normal run mode's resume chunks belong to.
    using ResumeChunkWorldsProvider = std::function<std::vector<Level::LevelWorld>()>;
    static constexpr const char* NormalRunModeName = "NormalRunMode";

    std::string appVersion;
    bool saveIsValid = true;
    // The run's own id; a record whose run was already paid out (the
    // statistics' lastPaidRunId) must not be resumed.
    std::string runId;

    ResumeRunSaveData() = default;
    // Stamped with the running application version; each part that is
    // given is taken over, gameMode is set as given.
    ResumeRunSaveData(std::optional<RunDataCollection> runData, std::optional<GameSpeedCollection> gameSpeedData,
                      std::optional<Analytics::SingleRunAnalyticsData> analyticsData,
                      std::optional<LevelCollection> levelData, std::optional<MilestoneCollection> milestoneData,
                      std::optional<std::string> gameMode);

    // DoesSaveExists, and the record's run was not paid out already (a
    // crash between writing the user data and the device data).
    bool IsResumable(const std::string& lastPaidRunId) {
        return DoesSaveExists() && (runId.empty() || runId != lastPaidRunId);
    }

    const std::optional<RunDataCollection>& savedRunData() const { return _savedRunData; }
    const std::optional<GameSpeedCollection>& savedGameSpeedData() const { return _savedGameSpeedData; }
    const std::optional<Analytics::SingleRunAnalyticsData>& savedRunAnalyticsData() const {
        return _savedRunAnalyticsData;
    }
    const std::optional<LevelCollection>& savedLevelData() const { return _savedLevelData; }
    const std::optional<MilestoneCollection>& savedMilestoneData() const { return _savedMilestoneData; }
    // The name of the run's game mode type.
    const std::optional<std::string>& gameMode() const { return _gameMode; }

    // Drops the run parts; gameMode, appVersion and saveIsValid stay.
    void ClearSave();
    bool DoesSaveExists();
    bool ResumeChunkExists(Level::LevelWorld world);

    static void InitializeType(ResumeChunkWorldsProvider resumeChunkWorlds, std::string applicationVersion);
    // What a resumable record's milestone and area parts are checked
    // against; a milestone interval of 0 or no zone source leaves that part
    // unchecked.
    struct RecordChecks {
        int firstMilestoneDistance = 0;
        int milestoneInterval = 0;
        std::function<Level::LevelZone(Level::LevelWorld)> enabledZones;
    };
    static void InitializeChecks(RecordChecks checks);
    static const std::string& applicationVersion();
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<ResumeRunSaveData>& t);

private:
    void setSavedRunData(std::optional<RunDataCollection> v) { _savedRunData = std::move(v); }
    void setSavedGameSpeedData(std::optional<GameSpeedCollection> v) { _savedGameSpeedData = std::move(v); }
    void setSavedRunAnalyticsData(std::optional<Analytics::SingleRunAnalyticsData> v) {
        _savedRunAnalyticsData = std::move(v);
    }
    void setSavedLevelData(std::optional<LevelCollection> v) { _savedLevelData = std::move(v); }
    void setSavedMilestoneData(std::optional<MilestoneCollection> v) { _savedMilestoneData = std::move(v); }
    void setGameMode(std::optional<std::string> v) { _gameMode = std::move(v); }

    std::optional<RunDataCollection> _savedRunData;
    std::optional<GameSpeedCollection> _savedGameSpeedData;
    std::optional<Analytics::SingleRunAnalyticsData> _savedRunAnalyticsData;
    std::optional<LevelCollection> _savedLevelData;
    std::optional<MilestoneCollection> _savedMilestoneData;
    std::optional<std::string> _gameMode;
    // Filled from the provider on first use, per object.
    std::optional<std::vector<Level::LevelWorld>> _resumeChunkWorlds;
};

} // namespace Vellgate::Persistence::Save

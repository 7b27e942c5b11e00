#pragma once
// The game-speed schedule of one game mode as the mode and its run drive
// it: started for each run (from the resume record, or afresh), advanced
// once a frame while the run progresses, and read back for a resume record.

namespace Vellgate::Persistence::Save {
class ResumeRunSaveData;
struct GameSpeedCollection;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::Run::Level {

class IGameSpeedProviderAdmin {
public:
    virtual ~IGameSpeedProviderAdmin() = default;
    // resumeData may be null (a new run).
    virtual void InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resumeData) = 0;
    virtual void DoUpdate(float deltaTime) = 0;
    virtual Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const = 0;
};

} // namespace Vellgate::Run::Level

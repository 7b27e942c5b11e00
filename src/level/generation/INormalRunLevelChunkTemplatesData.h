#pragma once
// The normal run's templates: the chunk list plus the resume, milestone and
// padding templates, the powerup tutorials and the longest template length.

#include "level/generation/ILevelChunkTemplatesData.h"

namespace Vellgate::Level {
class MilestoneLevelChunk;
}

namespace Vellgate::Level::Generation {

class PowerupTutorialData;

class INormalRunLevelChunkTemplatesData : public virtual ILevelChunkTemplatesData {
public:
    // Null while the lists are not available.
    virtual const std::vector<Engine::TemplateRef<LevelChunk>>* resumeChunkTemplates() const = 0;
    virtual const std::vector<Engine::TemplateRef<MilestoneLevelChunk>>* milestoneChunkTemplates() const = 0;
    virtual const std::vector<Engine::TemplateRef<LevelChunk>>& paddingChunkTemplates() const = 0;
    virtual const std::vector<PowerupTutorialData*>& powerupTutorialDataList() const = 0;
    virtual float maxLevelChunkLength() const = 0;
};

} // namespace Vellgate::Level::Generation

#pragma once
// A rule set: chunk by chunk, what the generator places next. ruleCookie
// comes in as the parent node's cookie and goes out as the cookie to store
// in the new node; rule sets that keep no state hand on none. One rule set
// per run. The record handed out belongs to the rule set and is valid
// until its next call (the generator places the chunk before it asks
// again); the rule set refills one record, so choosing allocates nothing.

#include <memory>

namespace Vellgate::Level::Generation {

class ChunkSelectionParameters;
class IRuleCookie;
class LevelGenerationParameters;

class ILevelGenerationRules {
public:
    virtual ~ILevelGenerationRules() = default;
    virtual bool allowMilestoneChunks() const = 0;
    virtual bool allowTutorialChunks() const = 0;
    virtual ChunkSelectionParameters* GetNextChunkParameters(const LevelGenerationParameters& input,
                                                             std::shared_ptr<IRuleCookie>& ruleCookie) = 0;
};

} // namespace Vellgate::Level::Generation

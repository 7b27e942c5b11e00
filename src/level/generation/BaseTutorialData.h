#pragma once
// A tutorial taught on the track: its chunks (their deck is shuffled at its
// first draw) and the key stored in the save once it is completed.
// tutorialNeeded says whether its chunks should be offered now.

#include "engine/assets/TemplateRef.h"

#include <string>
#include <vector>

namespace Vellgate::Level {
class TutorialLevelChunk;
}

namespace Vellgate::Level::Generation {

class BaseTutorialData {
public:
    virtual ~BaseTutorialData() = default;

    const std::vector<Engine::TemplateRef<TutorialLevelChunk>>& levelChunks() const { return _levelChunks; }
    virtual std::string tutorialKey() const = 0;
    virtual bool tutorialNeeded() const = 0;
    // The asset's name, for messages.
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    std::vector<Engine::TemplateRef<TutorialLevelChunk>> _levelChunks;

private:
    std::string _name;
};

} // namespace Vellgate::Level::Generation

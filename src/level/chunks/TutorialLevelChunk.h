#pragma once
// A chunk of a tutorial sequence. The last chunk of its sequence stores the
// tutorial as completed (in the save's in-memory record) when the runner
// leaves it; every tutorial chunk turns its interactables on again when it
// is despawned, so a rewound or reused chunk offers its pickups again.

#include "level/chunks/LevelChunk.h"

#include <string>

namespace Vellgate::Level {

class TutorialLevelChunk : public LevelChunk {
public:
    TutorialLevelChunk() = default;
    TutorialLevelChunk(const TutorialLevelChunk& other);

    // Set by the normal run's spawner when it places the chunk.
    void SetLastTutorialChunk(bool isLastChunk, std::string tutorialKey);
    void OnChunkCompleted() override;

    bool isLastChunk() const { return _isLastChunk; }
    const std::string& tutorialKey() const { return _tutorialKey; }
    bool shouldRewind() const { return _shouldRewind; }

    bool _shouldRewind = true;

    static void Reflect(Engine::TypeBuilder<TutorialLevelChunk>& t);

protected:
    void Despawned() override;

private:
    bool _isLastChunk = false;
    std::string _tutorialKey;
};

} // namespace Vellgate::Level

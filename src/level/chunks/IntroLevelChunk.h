#pragma once
// The chunk a run starts in, with its own intro sequence. Otherwise it is a
// chunk like any other. Least form of the sequence: the intro issue gives
// it its cinematic; until then the sequence ends at once.

#include "level/chunks/LevelChunk.h"

#include <functional>

namespace Vellgate::Level {

class IntroLevelChunk : public LevelChunk {
public:
    IntroLevelChunk() = default;
    IntroLevelChunk(const IntroLevelChunk&) = default;

    // Plays the intro; onSequenceFinished (may be empty) runs when it ends.
    virtual void ExecuteIntroSequence(std::function<void()> onSequenceFinished) {
        if (onSequenceFinished) onSequenceFinished();
    }
    virtual void SkipIntro() {}
};

} // namespace Vellgate::Level

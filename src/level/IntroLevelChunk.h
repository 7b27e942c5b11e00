#pragma once
// The chunk a run starts in, with its own intro sequence. Least form: the
// level-generation issue gives it its content; until then the sequence ends
// at once.

#include "level/LevelChunk.h"

#include <functional>

namespace Vellgate::Level {

class IntroLevelChunk : public LevelChunk {
public:
    // Plays the intro; onSequenceFinished (may be empty) runs when it ends.
    virtual void ExecuteIntroSequence(std::function<void()> onSequenceFinished) {
        if (onSequenceFinished) onSequenceFinished();
    }
    virtual void SkipIntro() {}
};

} // namespace Vellgate::Level

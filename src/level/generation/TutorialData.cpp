/*
 * Ties a tutorial's need to the completion store and registers its fields for reflection.
 */
#include "level/generation/TutorialData.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/TutorialDataExtensions.h"

namespace Vellgate::Level::Generation {

// Asked afresh on each call, so the answer changes once the key is completed; without a store the
// tutorial stays needed.
bool TutorialData::tutorialNeeded() const { return !TutorialDataExtensions::IsCompleted(*this); }

void TutorialData::Reflect(Engine::TypeBuilder<TutorialData>& t) {
    t.Name("TutorialData")
        .Field("_levelChunks", &TutorialData::_levelChunks)
        .Field("_tutorialKey", &TutorialData::_tutorialKey)
        .Field("_tutorialScoreFactor", &TutorialData::_tutorialScoreFactor);
}

} // namespace Vellgate::Level::Generation

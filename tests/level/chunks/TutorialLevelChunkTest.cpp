// A tutorial chunk stores its tutorial as completed only when it ends its
// sequence, and completes like any chunk either way.
#include "level/chunks/TutorialLevelChunk.h"

#include "../generation/CompletedTutorials.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Level::TutorialLevelChunk;

TEST(TutorialLevelChunkTest, LeavingTheLastChunkOfItsSequenceStoresTheTutorial) {
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last chunk" : "a chunk before the last");
        Engine::Runtime runtime;
        Vellgate::Tests::CompletedTutorials save;
        auto* chunk = Engine::SceneObject::Create("Tutorial_1")->AddComponent<TutorialLevelChunk>();
        chunk->SetLastTutorialChunk(last, "Primary");
        int completed = 0;
        auto subscription = chunk->onCompletedAction().Subscribe([&] { ++completed; });
        chunk->OnChunkCompleted();
        EXPECT_EQ(save.keys.contains("Primary"), last);
        EXPECT_EQ(completed, 1);
    }
}

} // namespace

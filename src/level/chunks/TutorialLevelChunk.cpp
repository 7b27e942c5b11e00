/*
 * Adds completion and reset behaviour to a tutorial chunk. The spawner's call to
 * SetLastTutorialChunk supplies the flag and key that OnChunkCompleted later reads, so it has to
 * come before the runner leaves the chunk.
 */
#include "level/chunks/TutorialLevelChunk.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/InteractableObjectBase.h"
#include "level/generation/ICompletedTutorials.h"
#include "level/generation/TutorialDataExtensions.h"

#include <vector>

namespace Vellgate::Level {

// The last-chunk flag and the key are not copied, so a clone counts as an ordinary chunk until
// SetLastTutorialChunk is called on it.
TutorialLevelChunk::TutorialLevelChunk(const TutorialLevelChunk& other)
    : LevelChunk(other), _shouldRewind(other._shouldRewind) {}

void TutorialLevelChunk::SetLastTutorialChunk(bool isLastChunk, std::string tutorialKey) {
    _isLastChunk = isLastChunk;
    _tutorialKey = std::move(tutorialKey);
}

void TutorialLevelChunk::OnChunkCompleted() {
    // Without a store nothing is recorded, but the base completion still runs.
    if (_isLastChunk)
        if (const auto store = Generation::TutorialDataExtensions::completedTutorials())
            store->CompleteTutorial(_tutorialKey);
    LevelChunk::OnChunkCompleted();
}

void TutorialLevelChunk::Despawned() {
    std::vector<Interactables::InteractableObjectBase*> interactables;
    sceneObject()->GetComponentsInChildren(interactables, true);
    // Activates the object holding each interactable, not the parents above it.
    for (Interactables::InteractableObjectBase* interactable : interactables)
        interactable->sceneObject()->SetActive(true);
}

void TutorialLevelChunk::Reflect(Engine::TypeBuilder<TutorialLevelChunk>& t) {
    t.Name("TutorialLevelChunk").Base<LevelChunk>().Field("_shouldRewind", &TutorialLevelChunk::_shouldRewind);
}

} // namespace Vellgate::Level

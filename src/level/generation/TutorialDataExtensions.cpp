/*
 * Passes completion queries and updates to a store fetched anew from one shared provider on each
 * call. The list versions go through the single ones, so a missing store is handled in one place.
 */
#include "level/generation/TutorialDataExtensions.h"

#include "level/generation/BaseTutorialData.h"
#include "level/generation/ICompletedTutorials.h"

namespace Vellgate::Level::Generation {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
Engine::Provider<ICompletedTutorials>& provider() {
    static Engine::Provider<ICompletedTutorials> instance;
    return instance;
}

} // namespace

std::shared_ptr<ICompletedTutorials> TutorialDataExtensions::completedTutorials() {
    // The provider is tested before it is called, and its result may still be null, which callers
    // check.
    return provider() ? provider()() : nullptr;
}

bool TutorialDataExtensions::IsCompleted(const BaseTutorialData& tutorial) {
    const std::shared_ptr<ICompletedTutorials> store = completedTutorials();
    return store && store->IsTutorialCompleted(tutorial.tutorialKey());
}

void TutorialDataExtensions::Complete(const BaseTutorialData& tutorial) {
    if (const std::shared_ptr<ICompletedTutorials> store = completedTutorials())
        store->CompleteTutorial(tutorial.tutorialKey());
}

bool TutorialDataExtensions::IsCompleted(std::span<const BaseTutorialData* const> tutorials) {
    // A null entry counts as unfinished here, while Complete skips it.
    for (const BaseTutorialData* tutorial : tutorials)
        if (!tutorial || !IsCompleted(*tutorial)) return false;
    return true;
}

void TutorialDataExtensions::Complete(std::span<const BaseTutorialData* const> tutorials) {
    for (const BaseTutorialData* tutorial : tutorials)
        if (tutorial) Complete(*tutorial);
}

void TutorialDataExtensions::InitializeType(Engine::Provider<ICompletedTutorials> completedTutorials) {
    provider() = std::move(completedTutorials);
}

void TutorialDataExtensions::ResetTypeForTests() { provider() = {}; }

} // namespace Vellgate::Level::Generation

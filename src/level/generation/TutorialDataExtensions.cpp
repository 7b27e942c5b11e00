#include "level/generation/TutorialDataExtensions.h"

#include "level/generation/BaseTutorialData.h"
#include "level/generation/ICompletedTutorials.h"

namespace Vellgate::Level::Generation {

namespace {

std::function<ICompletedTutorials*()>& provider() {
    static std::function<ICompletedTutorials*()> instance;
    return instance;
}

} // namespace

ICompletedTutorials* TutorialDataExtensions::completedTutorials() { return provider() ? provider()() : nullptr; }

bool TutorialDataExtensions::IsCompleted(const BaseTutorialData& tutorial) {
    ICompletedTutorials* store = completedTutorials();
    return store && store->IsTutorialCompleted(tutorial.tutorialKey());
}

void TutorialDataExtensions::Complete(const BaseTutorialData& tutorial) {
    if (ICompletedTutorials* store = completedTutorials()) store->CompleteTutorial(tutorial.tutorialKey());
}

bool TutorialDataExtensions::IsCompleted(std::span<const BaseTutorialData* const> tutorials) {
    for (const BaseTutorialData* tutorial : tutorials)
        if (!tutorial || !IsCompleted(*tutorial)) return false;
    return true;
}

void TutorialDataExtensions::Complete(std::span<const BaseTutorialData* const> tutorials) {
    for (const BaseTutorialData* tutorial : tutorials)
        if (tutorial) Complete(*tutorial);
}

void TutorialDataExtensions::InitializeType(std::function<ICompletedTutorials*()> completedTutorials) {
    provider() = std::move(completedTutorials);
}

void TutorialDataExtensions::ResetTypeForTests() { provider() = {}; }

} // namespace Vellgate::Level::Generation

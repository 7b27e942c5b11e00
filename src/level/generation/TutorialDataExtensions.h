#pragma once
// Completion of tutorials by key, over the save's completed-tutorial set,
// reached through a process-wide provider the composition root sets once
// (InitializeType). Without a provider nothing is completed and completing
// stores nothing.

#include "engine/reflect/Provider.h"

#include <memory>
#include <span>

namespace Vellgate::Level::Generation {

class BaseTutorialData;
class ICompletedTutorials;

class TutorialDataExtensions {
public:
    static bool IsCompleted(const BaseTutorialData& tutorial);
    static void Complete(const BaseTutorialData& tutorial);
    // True when every tutorial is completed (an empty sequence is); stops at
    // the first unfinished one.
    static bool IsCompleted(std::span<const BaseTutorialData* const> tutorials);
    static void Complete(std::span<const BaseTutorialData* const> tutorials);

    static void InitializeType(Engine::Provider<ICompletedTutorials> completedTutorials);
    static void ResetTypeForTests();
    // Null without a provider.
    static std::shared_ptr<ICompletedTutorials> completedTutorials();
};

} // namespace Vellgate::Level::Generation

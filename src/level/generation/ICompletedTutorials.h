#pragma once
// The save's set of completed tutorials, as the level reads and writes it.
// Declared here so that tutorial data need nothing above level; the save
// game answers it (Persistence::Save::SaveCompletedTutorials). Completing
// changes only the in-memory record; the save is written at its usual
// moments.

#include <string_view>

namespace Vellgate::Level::Generation {

class ICompletedTutorials {
public:
    virtual ~ICompletedTutorials() = default;
    virtual bool IsTutorialCompleted(std::string_view key) const = 0;
    // Adding a key twice changes nothing.
    virtual void CompleteTutorial(std::string_view key) = 0;
};

} // namespace Vellgate::Level::Generation

/*
 * Forwards both tutorial calls to the onboarding wrapper of a shared save game and keeps no copy
 * of the answers.
 */
#include "persistence/save/SaveCompletedTutorials.h"

#include "engine/base/Errors.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Persistence::Save {

SaveCompletedTutorials::SaveCompletedTutorials(std::shared_ptr<ISaveGame> save) : _save(std::move(save)) {
    // Tests the member, because the parameter is already empty after the move.
    if (!_save) throw Engine::ArgumentNullError("save");
}

bool SaveCompletedTutorials::IsTutorialCompleted(std::string_view key) const {
    return _save->onboarding().HasCompletedTutorial(key);
}

void SaveCompletedTutorials::CompleteTutorial(std::string_view key) { _save->onboarding().MarkTutorialCompleted(key); }

} // namespace Vellgate::Persistence::Save

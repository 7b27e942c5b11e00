#pragma once
// The save game's completed tutorials as the track's tutorials read and
// write them: each call goes to the save's onboarding record at the time
// it is made.
//
// Fails: a null save throws ArgumentNullError "save".

#include "level/generation/ICompletedTutorials.h"

#include <memory>

namespace Vellgate::Persistence::Save {

class ISaveGame;

class SaveCompletedTutorials final : public Level::Generation::ICompletedTutorials {
public:
    explicit SaveCompletedTutorials(std::shared_ptr<ISaveGame> save);

    bool IsTutorialCompleted(std::string_view key) const override;
    void CompleteTutorial(std::string_view key) override;

private:
    std::shared_ptr<ISaveGame> _save;
};

} // namespace Vellgate::Persistence::Save

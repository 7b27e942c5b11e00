#pragma once
// The content check of the celebration models, beyond what loading
// checks: the model of every piggy-bank opening kind carries
// PiggyBankCelebrationAnimation with an animator whose opening clip raises
// both "TriggerOpenedEvent" and "TriggerOpeningEndedEvent" (without the
// end event the celebration waits out its bound every time). A problem
// names the file.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Onboarding {

class CelebrationContentCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Onboarding

#pragma once
// The content check of the celebration models, beyond what loading
// checks: the model of every piggy-bank opening kind carries
// PiggyBankCelebrationAnimation with an animator whose opening clip raises
// both "TriggerOpenedEvent" and "TriggerOpeningEndedEvent" (without the
// end event the celebration waits out its bound every time), and the
// mission celebration of every mission assignment kind has model slots for
// a mission's most assignees in each array (two in the medium pair). A
// problem names the file.
//
// DesignerGaps lists what the celebrations get round at run time and the
// tool reports without failing: a reward kind whose flow animates the
// reward's model (the currency, blueprint and research-token flows, and a
// token flow without its own token model) but that shows only an icon
// (the model tweens are skipped), and a first-run or token flow template
// whose character is not one of the crew's characters (the model is left
// out).

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Onboarding {

class CelebrationContentCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
    static std::vector<Engine::ContentProblem> DesignerGaps(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Onboarding

/*
 * Registers the whole-number panel under its type name; the fields come from the shared template
 * through ReflectReferences.
 */
#include "ui/run/challenges/InGameCountChallengeGoalPanel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Run::Challenges {

void InGameCountChallengeGoalPanel::Reflect(Engine::TypeBuilder<InGameCountChallengeGoalPanel>& t) {
    t.Name("InGameCountChallengeGoalPanel");
    ReflectReferences(t);
}

} // namespace Vellgate::UI::Run::Challenges

/*
 * Registers the seconds panel under its type name; ReflectReferences adds the fields that the
 * shared template declares.
 */
#include "ui/run/challenges/InGameTimedChallengeGoalPanel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Run::Challenges {

void InGameTimedChallengeGoalPanel::Reflect(Engine::TypeBuilder<InGameTimedChallengeGoalPanel>& t) {
    t.Name("InGameTimedChallengeGoalPanel");
    ReflectReferences(t);
}

} // namespace Vellgate::UI::Run::Challenges

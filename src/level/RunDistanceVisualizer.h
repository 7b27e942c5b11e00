#pragma once
// The sign in the track that shows where the next milestone is: whenever
// its object is enabled (each reuse of its pooled chunk) it shows the
// milestone manager's next milestone distance as a number model. The
// manager comes from the provider InitializeType was given (the
// composition root); without one it shows nothing new.

#include "engine/reflect/Provider.h"
#include "interactables/NumberModel.h"

namespace Vellgate::Level {

class IMilestoneManager;

class RunDistanceVisualizer : public Interactables::NumberModel {
public:
    RunDistanceVisualizer() = default;
    RunDistanceVisualizer(const RunDistanceVisualizer&) = default;

    static void InitializeType(Engine::Provider<IMilestoneManager> milestoneManager);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<RunDistanceVisualizer>& t);

protected:
    void OnEnable() override;
};

} // namespace Vellgate::Level

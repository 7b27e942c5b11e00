#pragma once
// Fulfilled when the save records its tutorial's key as completed. Without
// a tutorial, or without the save game, it is false and logs that once.
// Text form: tutorial key + " tutorial completed".
//
// InitializeType hands over the save game, asked on every evaluation.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Level::Generation {
class TutorialData;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy::Conditions {

class TutorialCompletedCondition final : public FaultReportingCondition {
public:
    Level::Generation::TutorialData* _tutorial = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<TutorialCompletedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions

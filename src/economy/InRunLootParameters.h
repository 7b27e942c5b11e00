#pragma once
// A reward kind that appears in the run: inRunTemplate is the model shown
// on the track (a milestone chunk's reward).

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class InRunLootParameters : public LootParameters {
public:
    Engine::SceneObject* _inRunTemplate = nullptr;
    Engine::SceneObject* inRunTemplate() const { return _inRunTemplate; }
};

} // namespace Vellgate::Economy

#pragma once
// What the room presentations that show one model copy share: the state key
// they answer to, the copy placed when the state is entered (each kind
// decides which model and where) and its removal when the state is left or
// entered again.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "hideout/IEffectsStatePresentation.h"

namespace Engine {
class CloneMap;
} // namespace Engine

namespace Vellgate::Hideout::Presentation {

class PlacedModelPresentation : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    RoomEffectsStateKey* _stateKey = nullptr;

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnLeftState() override;
    void Update() override {}

    // The placed copy; null while nothing is shown.
    Engine::SceneObject* placedModel() const { return _placed.get(); }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    Engine::Handle<Engine::SceneObject> _placed;
};

} // namespace Vellgate::Hideout::Presentation

#pragma once
// One presentation of a room model's state: what it does when the state
// with its key is entered and left, and each frame while the state is the
// applicator's current one.

namespace Vellgate::Hideout {

class RoomEffectsStateKey;

class IEffectsStatePresentation {
public:
    virtual ~IEffectsStatePresentation() = default;
    virtual const RoomEffectsStateKey* stateKey() const = 0;
    virtual void OnEnteredState() = 0;
    virtual void OnLeftState() = 0;
    virtual void Update() = 0;
};

} // namespace Vellgate::Hideout

#pragma once
// The per-frame reaction of one pickup class T (coins, five-coins): the
// run updates it once a frame while the run progresses.

namespace Vellgate::Interactables {

template <class T>
class IInteractableObjectReaction {
public:
    virtual ~IInteractableObjectReaction() = default;
    virtual void Update(float deltaTime) = 0;
};

} // namespace Vellgate::Interactables

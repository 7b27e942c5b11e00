#pragma once
// A coin the coin multiplier switches: its depth on the track (the world z
// of transform), the level set at once, and the two doubling animations
// that end with the new level (a coin collected part-way still counts
// with its previous one).

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class ICoinMultiplierUpdatable {
public:
    virtual ~ICoinMultiplierUpdatable() = default;
    virtual Engine::Transform* transform() const = 0;
    virtual void SetMultiplicationLevel(float newMultiplier) = 0;
    virtual void PowerUpStartAnimation(int newMultiplier) = 0;
    virtual void PowerUpEndAnimation(int newMultiplier) = 0;
};

} // namespace Vellgate::Interactables

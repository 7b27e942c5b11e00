#pragma once
// Shows the hack-ball bombs a model holds: ToggleHackBombsActive(n) plays
// the first n effects of _hackBombs (until stopped) and stops the rest;
// missing entries are skipped. Called by name from animation events and by
// the character's UI animation.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class VFX;

class ToggleHackBombsActiveFromAnimation : public Engine::Behaviour {
public:
    ToggleHackBombsActiveFromAnimation() = default;
    ToggleHackBombsActiveFromAnimation(const ToggleHackBombsActiveFromAnimation& other) = default;

    void ToggleHackBombsActive(int numberOfBallsActive);

    std::vector<VFX*> _hackBombs;

    static void Reflect(Engine::TypeBuilder<ToggleHackBombsActiveFromAnimation>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Rendering

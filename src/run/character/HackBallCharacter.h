#pragma once
// The runner's part in a hack-ball run: its hand anchors, found on the
// object of its model's effects component (Character::modelVFX) and kept
// while they exist; none when the model has none. On the runner of the
// hack-ball level's template ("_character").

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {

class Character;
class HackBallAnchors;

class HackBallCharacter : public Engine::Behaviour {
public:
    HackBallCharacter() = default;
    HackBallCharacter(const HackBallCharacter& other) : Engine::Behaviour(other), character(other.character) {}

    HackBallAnchors* hackBallAnchors();
    // Hands the anchors over directly (a runner put together without a
    // model's effects component: tools and tests).
    void setHackBallAnchors(HackBallAnchors* anchors);

    Character* character = nullptr;

    static void Reflect(Engine::TypeBuilder<HackBallCharacter>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Handle<HackBallAnchors> _hackBallAnchors;
};

} // namespace Vellgate::Run::Character

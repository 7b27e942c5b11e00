#pragma once
// The runner model's two hands, where held hack balls sit: on the model
// object beside its effects component ("_leftAnchor", "_rightAnchor").

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {

class HackBallAnchors : public Engine::Behaviour {
public:
    HackBallAnchors() = default;
    HackBallAnchors(const HackBallAnchors& other)
        : Engine::Behaviour(other), leftAnchor(other.leftAnchor), rightAnchor(other.rightAnchor) {}

    Engine::Transform* leftAnchor = nullptr;
    Engine::Transform* rightAnchor = nullptr;

    static void Reflect(Engine::TypeBuilder<HackBallAnchors>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Run::Character

#pragma once
// The runner's token catcher: every pickup whose currency is a token kind
// that enters its triggers flies to this detector's transform; anything
// else is ignored.

#include "run/character/PickupDetectionBase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

class TokenPickupDetection : public PickupDetectionBase {
public:
    TokenPickupDetection() = default;
    TokenPickupDetection(const TokenPickupDetection& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<TokenPickupDetection>& t);
};

} // namespace Vellgate::Run::Character

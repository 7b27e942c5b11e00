#pragma once
// The multiplier bar at one moment, for logs and support texts:
// "{tokens}/{required}, {level}x".

#include "engine/reflect/Provider.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run {

class IMultiplierService;

class MultiplierSnapshot {
public:
    MultiplierSnapshot(int scoreTokenCount, int scoreTokenRequired, int characterMultiplier)
        : scoreTokenCount(scoreTokenCount), scoreTokenRequired(scoreTokenRequired),
          characterMultiplier(characterMultiplier) {}

    // From the multiplier service given through InitializeType.
    //
    // Fails: before InitializeType throws InvalidOperationError
    // "MultiplierSnapshot used before the multiplier service was given."
    static MultiplierSnapshot GetCurrent();
    static void InitializeType(Engine::Provider<IMultiplierService> multiplierService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<MultiplierSnapshot>& t);
    static MultiplierSnapshot Of(const IMultiplierService& service);
    std::string ToString() const;

    int scoreTokenCount;
    int scoreTokenRequired;
    int characterMultiplier;
};

} // namespace Vellgate::Run

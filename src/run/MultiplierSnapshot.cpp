/*
 * Turns three counts read off a multiplier service into a short text. One provider slot shared by
 * the whole program, filled by InitializeType and emptied by ResetTypeForTests, tells GetCurrent
 * where to find the service. Of takes the service as an argument and needs no setup.
 */
#include "run/MultiplierSnapshot.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/IMultiplierService.h"

namespace Vellgate::Run {

namespace {

// The slot is built on first use, so InitializeType does not depend on the order in which static
// objects start up.
Engine::Provider<IMultiplierService>& ServiceProvider() {
    static Engine::Provider<IMultiplierService> provider;
    return provider;
}

} // namespace

MultiplierSnapshot MultiplierSnapshot::Of(const IMultiplierService& service) {
    return MultiplierSnapshot(service.scoreMultiplierTokens(), service.scoreMultiplierTokensForNextLevel(),
                              service.scoreMultiplierCharacters());
}

MultiplierSnapshot MultiplierSnapshot::GetCurrent() {
    // An unset slot and a provider that hands out null both end in the throw below.
    std::shared_ptr<IMultiplierService> service = ServiceProvider() ? ServiceProvider()() : nullptr;
    if (!service)
        throw Engine::InvalidOperationError("MultiplierSnapshot used before the multiplier service was given.");
    return Of(*service);
}

void MultiplierSnapshot::InitializeType(Engine::Provider<IMultiplierService> multiplierService) {
    ServiceProvider() = std::move(multiplierService);
}

void MultiplierSnapshot::ResetTypeForTests() { ServiceProvider() = nullptr; }

std::string MultiplierSnapshot::ToString() const {
    // 3 tokens of 10 at level 2 read "3/10, 2x".
    return std::to_string(scoreTokenCount) + "/" + std::to_string(scoreTokenRequired) + ", " +
           std::to_string(characterMultiplier) + "x";
}

void MultiplierSnapshot::Reflect(Engine::TypeBuilder<MultiplierSnapshot>& t) {
    t.Name("MultiplierSnapshot").Method("InitializeType", &MultiplierSnapshot::InitializeType);
}

} // namespace Vellgate::Run

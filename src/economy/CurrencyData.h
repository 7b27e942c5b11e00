/*
 * Holds one pointer per well-known currency role, filled through reflection and read through plain
 * accessors. The class does no lookup or checking of its own, so an unfilled slot reaches the
 * caller as null.
 */
#pragma once
// The currency list: the well-known kinds that services take by role (the
// energy service its energy kind, the run its coins).

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

// Forward declarations are enough for pointers, which spares users of this header the currency
// headers; code that dereferences a slot includes the matching one.
class CoinBagParameters;
class CoinParameters;
class EnergyCurrencyParameters;
class HammerParameters;
class KeyParameters;
class TokenParameters;

class CurrencyData {
public:
    // The pointers are not owned: nothing here creates or deletes the currencies they refer to.
    CoinParameters* _coinParameters = nullptr;
    KeyParameters* _keyParameters = nullptr;
    CoinBagParameters* _coinBagParameters = nullptr;
    // Same class as the slot above, so only the role tells the two bags apart.
    CoinBagParameters* _goldRushCoinBagParameters = nullptr;
    TokenParameters* _redTokenParameters = nullptr;
    TokenParameters* _greenTokenParameters = nullptr;
    TokenParameters* _blueTokenParameters = nullptr;
    TokenParameters* _yellowTokenParameters = nullptr;
    TokenParameters* _purpleTokenParameters = nullptr;
    // A pack is also a TokenParameters, so code that tests for the class alone treats it as a
    // token; its variant tells it apart.
    TokenParameters* _tokenPackParameters = nullptr;
    HammerParameters* _hammerParameters = nullptr;
    EnergyCurrencyParameters* _energyParameters = nullptr;

    // The accessors are const but return mutable pointers, since only the slot is const, not the
    // currency behind it.
    CoinParameters* coinParameters() const { return _coinParameters; }
    KeyParameters* keyParameters() const { return _keyParameters; }
    CoinBagParameters* coinBagParameters() const { return _coinBagParameters; }
    CoinBagParameters* goldRushCoinBagParameters() const { return _goldRushCoinBagParameters; }
    TokenParameters* redTokenParameters() const { return _redTokenParameters; }
    TokenParameters* greenTokenParameters() const { return _greenTokenParameters; }
    TokenParameters* blueTokenParameters() const { return _blueTokenParameters; }
    TokenParameters* yellowTokenParameters() const { return _yellowTokenParameters; }
    TokenParameters* purpleTokenParameters() const { return _purpleTokenParameters; }
    TokenParameters* tokenPackParameters() const { return _tokenPackParameters; }
    HammerParameters* hammerParameters() const { return _hammerParameters; }
    EnergyCurrencyParameters* energyParameters() const { return _energyParameters; }

    static void Reflect(Engine::TypeBuilder<CurrencyData>& t);
};

} // namespace Vellgate::Economy

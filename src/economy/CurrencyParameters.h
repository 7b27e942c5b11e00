#pragma once
// The base of every currency kind (coins, keys, tokens, ...): the
// identifier its amounts are stored under. A kind holds no balance.
//
// Registry: every kind is entered under its stored identifier (Register),
// a later kind with the same identifier replacing the earlier one in its
// place; insertion order is kept. Least form: the economy issue adds the
// presentation and loading of the kinds from content.
//
// Fails: Get<T>() with no registered kind of T throws InvalidOperationError
// "CurrencyParameters for {0} is not loaded." with the type's name.

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Vellgate::Economy {

class CurrencyParameters {
public:
    using Registry = Engine::OrderedMap<std::string, std::shared_ptr<CurrencyParameters>>;

    virtual ~CurrencyParameters() = default;

    std::string _serializableId;

    // The asset's name (its file stem).
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    // The stored identifier; an empty one becomes the asset's name.
    const std::string& serializableId();

    static const Registry& allCurrencies() { return Currencies(); }
    static void Register(std::shared_ptr<CurrencyParameters> kind);
    // The first registered kind that is a T.
    template <class T>
    static T& Get();
    static void ResetTypeForTests();

private:
    static Registry& Currencies();
    [[noreturn]] static void ThrowNotLoaded(const std::type_info& type);

    std::string _name;
};

// The base of a concrete kind T, adding the typed lookup.
template <class T>
class CurrencyParametersOf : public CurrencyParameters {
public:
    static T& Get() { return CurrencyParameters::Get<T>(); }
};

template <class T>
T& CurrencyParameters::Get() {
    for (const auto& [id, kind] : Currencies())
        if (auto* typed = dynamic_cast<T*>(kind.get())) return *typed;
    ThrowNotLoaded(typeid(T));
}

} // namespace Vellgate::Economy

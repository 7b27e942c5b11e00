#pragma once
// The base of every currency kind (coins, keys, tokens, ...): a designer
// data asset with its presentation and the identifier its balance is
// stored under. A kind holds no balance; the wallet keeps balances in the
// save game's inventory.
//
// Registry: every loaded kind is entered under its stored identifier
// (Register, done for the currency folder by LoadAll), a later kind with
// the same identifier replacing the earlier one in its place. The registry
// keeps insertion order, so Get<T>() answers the same kind on every start
// even where several kinds share a class (two coin bags, six tokens).
//
// Fails: Get<T>() with no loaded kind of T throws InvalidOperationError
// "CurrencyParameters for {0} is not loaded." with the type's name.

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {
class AssetDatabase;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Economy {

class CurrencyParameters {
public:
    using Registry = Engine::OrderedMap<std::string, std::shared_ptr<CurrencyParameters>>;

    virtual ~CurrencyParameters() = default;

    Localization::StringIDKey _displayNameKey;
    std::string _icon;
    std::string _serializableId;

    // The asset's name (its file stem), given when the asset is registered.
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    // The stored identifier; an empty one becomes the asset's name, which
    // is then kept in the field.
    const std::string& serializableId();
    std::string displayName() const;
    virtual std::string icon() const { return _icon; }
    // The asset's text form: its name.
    std::string ToString() const { return _name; }

    static const Registry& allCurrencies() { return Currencies(); }
    static void Register(std::shared_ptr<CurrencyParameters> kind);
    // Loads every asset directly in folder (sorted by name) as a kind,
    // names it after its file and registers it. The same cached objects are
    // what other assets refer to.
    static void LoadAll(Engine::AssetDatabase& database, std::string_view folder);
    // The first registered kind that is a T (derived kinds match a base).
    template <class T>
    static T& Get();

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<CurrencyParameters>& t);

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

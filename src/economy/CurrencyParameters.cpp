/*
 * Keeps a process-wide registry of currency kinds and gives each its display text. LoadAll loads a
 * folder's assets, names each after its file and passes it to Register, which files it under its
 * identifier for the typed lookup to search. Display names come from a text service that is
 * fetched through a provider on first use and then cached, so InitializeType has to run before the
 * first displayName call. The registry, provider and cached service are function-local statics,
 * created when first asked for and shared by all kinds.
 */
#include "economy/CurrencyParameters.h"

#include "core/logging/Log.h"
#include "core/util/AssetFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "localization/IStrings.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Vellgate::Economy {

namespace {

Engine::Provider<Localization::IStrings>& StringsProvider() {
    static Engine::Provider<Localization::IStrings> provider;
    return provider;
}

std::shared_ptr<Localization::IStrings>& Strings() {
    static std::shared_ptr<Localization::IStrings> strings;
    return strings;
}

} // namespace

CurrencyParameters::Registry& CurrencyParameters::Currencies() {
    static Registry registry;
    return registry;
}

const std::string& CurrencyParameters::serializableId() {
    if (_serializableId.empty()) _serializableId = _name;
    return _serializableId;
}

std::string CurrencyParameters::displayName() const {
    if (!Strings()) {
        if (!StringsProvider()) throw Engine::InvalidOperationError("CurrencyParameters has no text service yet.");
        // The provider is asked once; later calls by any kind reuse this service until
        // InitializeType or ResetTypeForTests clears it.
        Strings() = StringsProvider()();
    }
    // A key without text gives an empty string, not the key itself.
    return Strings()->Get(_displayNameKey).value_or(std::string());
}

void CurrencyParameters::Register(std::shared_ptr<CurrencyParameters> kind) {
    if (!kind) throw Engine::ArgumentNullError("kind");
    const std::string id = kind->serializableId();
    Currencies().insert_or_assign(id, std::move(kind));
}

void CurrencyParameters::LoadAll(Engine::AssetDatabase& database, std::string_view folder) {
    for (const std::string& stem : Core::Util::AssetStemsIn(database, folder)) {
        auto kind = database.Load<CurrencyParameters>(std::string(folder) + "/" + stem);
        // The name must be set before Register, because an asset with an empty identifier is filed
        // under its name.
        kind->setName(stem);
        Register(std::move(kind));
    }
}

void CurrencyParameters::ThrowNotLoaded(const std::type_info& type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(std::type_index(type));
    // A type missing from the type registry is reported by its compiler-dependent typeid name.
    const std::string name = info ? info->name() : type.name();
    throw Engine::InvalidOperationError("CurrencyParameters for " + name + " is not loaded.");
}

void CurrencyParameters::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    StringsProvider() = std::move(strings);
    // Dropping the cached service makes the next displayName call ask the new provider.
    Strings().reset();
}

void CurrencyParameters::ResetTypeForTests() {
    Currencies() = Registry();
    StringsProvider() = nullptr;
    Strings().reset();
}

void CurrencyParameters::Reflect(Engine::TypeBuilder<CurrencyParameters>& t) {
    t.Name("CurrencyParameters")
        .Field("_displayNameKey", &CurrencyParameters::_displayNameKey)
        .Field("_icon", &CurrencyParameters::_icon)
        .Field("_serializableId", &CurrencyParameters::_serializableId)
        .Method("InitializeType", &CurrencyParameters::InitializeType);
}

} // namespace Vellgate::Economy

/*
 * Holds what reward kinds have in common: name texts, the log, the default payout and the naming
 * of loaded assets. GetName checks the text keys and then reads through GetTextOf, which gets one
 * text service for all kinds from the provider set by InitializeType. LoadAll sets the name that
 * is also the stored identifier, so it has to run before such kinds are stored or looked up by it.
 */
#include "economy/LootParameters.h"

#include "core/logging/Log.h"
#include "core/util/AssetFolder.h"
#include "economy/Loot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "localization/IStrings.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>
#include <vector>

namespace Vellgate::Economy {

const Core::Logging::Log& LootParameters::ClassLog() {
    // Created at the first call, so the log is ready even for a kind used during static
    // initialisation.
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("LootParameters");
    return *log;
}

namespace {

struct StringsHandle {
    Engine::Provider<Localization::IStrings> provider;
    std::shared_ptr<Localization::IStrings> strings;
};

StringsHandle& Strings() {
    static StringsHandle handle;
    return handle;
}

} // namespace

bool LootParameters::ValidateStringIDs() const {
    // Both records are required, even for a singular name. The plural is tested first, so with
    // both missing only the plural is reported.
    if (!_stringIds.plural) {
        ClassLog().Warning("No plural stringID for " + ToString());
        return false;
    }
    if (!_stringIds.single) {
        ClassLog().Warning("No single stringID for " + ToString());
        return false;
    }
    return true;
}

std::string LootParameters::GetName(bool plural) const {
    // This check also guards the dereferences below, which need both records present.
    if (!ValidateStringIDs()) return "NO NAME FOUND";
    // A plural record with an empty key falls back to the single key, so such a kind reads the
    // same for one and for many.
    const Localization::StringIDKey& key =
        plural && !_stringIds.plural->key().empty() ? *_stringIds.plural : *_stringIds.single;
    return GetTextOf(key);
}

std::string LootParameters::GetTextOf(const Localization::StringIDKey& key) const {
    StringsHandle& h = Strings();
    if (!h.strings) {
        if (!h.provider) throw Engine::InvalidOperationError("LootParameters has no text service yet.");
        // The service is kept after the first text, so the provider is not called again until
        // InitializeType or ResetTypeForTests replaces the handle.
        h.strings = h.provider();
    }
    // A key without text gives an empty string, unlike missing records, which give "NO NAME
    // FOUND".
    return h.strings->Get(key).value_or(std::string());
}

std::optional<Loot> LootParameters::Payout(const Loot&, std::string_view source) {
    ClassLog().Error(ToString() + " cannot be paid out yet (source " + std::string(source) + ")");
    return std::nullopt;
}

std::string LootParameters::ToString() const {
    // typeid on the object yields its most derived type, so a subclass shows its own registered
    // name; an unregistered one shows as "LootParameters".
    const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(std::type_index(typeid(*this)));
    return _name + " (" + (info ? info->name() : std::string("LootParameters")) + ")";
}

void LootParameters::LoadAll(Engine::AssetDatabase& database, std::string_view folder) {
    // With folder "Loot" and stem "Gold" this loads "Loot/Gold" and names the kind "Gold", without
    // the folder.
    for (const std::string& stem : Core::Util::AssetStemsIn(database, folder))
        database.Load<LootParameters>(std::string(folder) + "/" + stem)->setName(stem);
}

void LootParameters::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    // The null service makes the next text request go to the new provider.
    Strings() = StringsHandle{std::move(strings), nullptr};
}

void LootParameters::ResetTypeForTests() { Strings() = StringsHandle{}; }

void LootParameters::Reflect(Engine::TypeBuilder<LootParameters>& t) {
    t.Name("LootParameters")
        .Field("_ingameTemplate", &LootParameters::_ingameTemplate)
        .Field("_icon", &LootParameters::_icon)
        .Field("_uiTemplate", &LootParameters::_uiTemplate)
        .Field("_uiTemplateTransform", &LootParameters::_uiTemplateTransform)
        .Field("_iconBig", &LootParameters::_iconBig)
        .Field("_iconTransform", &LootParameters::_iconTransform)
        .Field("_stringIds", &LootParameters::_stringIds)
        .Field("_overrideTransformForVaults", &LootParameters::_overrideTransformForVaults)
        .Method("InitializeType", &LootParameters::InitializeType);
}

} // namespace Vellgate::Economy

#pragma once
// The base of every reward kind: how a reward shows (icons, models, name)
// and how it is paid (Payout, each kind's own). A kind is a shared data
// asset; its stored identifier is its asset name.
//
// Capabilities (conditional loot and the like) are asked through As<I>(),
// the one place that tests a kind for an interface.
//
// Fails: a kind whose name keys are missing answers "NO NAME FOUND" and
// warns each time its name is asked for.

#include "economy/LootLocalization.h"
#include "engine/reflect/Provider.h"
#include "ui/core/IconTransform.h"
#include "ui/presentation/TransformSetup.h"

#include <optional>
#include <string>

namespace Engine {
class AssetDatabase;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Economy {

class Loot;

class LootParameters {
public:
    virtual ~LootParameters() = default;

    Engine::SceneObject* _ingameTemplate = nullptr;
    std::string _icon;
    Engine::SceneObject* _uiTemplate = nullptr;
    // Where the UI template's instance sits in a celebration's picture.
    UI::Presentation::TransformSetup _uiTemplateTransform;
    std::string _iconBig;
    UI::Core::IconTransform _iconTransform;
    LootLocalization _stringIds;
    bool _overrideTransformForVaults = false;

    // The asset's name, given when its asset is loaded or by its maker.
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    const std::string& serializableId() const { return _name; }
    Engine::SceneObject* ingameTemplate() const { return _ingameTemplate; }

    virtual std::string icon() const { return _icon; }
    virtual Engine::SceneObject* uiTemplate() const { return _uiTemplate; }
    virtual const UI::Presentation::TransformSetup& uiTemplateTransform() const { return _uiTemplateTransform; }
    virtual std::string iconBig() const { return _iconBig; }
    virtual const UI::Core::IconTransform& iconTransform() const { return _iconTransform; }
    // False when paying would change nothing (the player owns it already).
    virtual bool canBePayedOut() const { return true; }
    // True when the paid amount is raised by a bonus.
    virtual bool isModified() const { return false; }
    virtual bool HasDescriptions() const { return false; }
    virtual std::optional<std::string> GetDescriptionForUnlock(int) const { return std::nullopt; }
    virtual std::optional<std::string> GetDescriptionForUnlocked(int) const { return std::nullopt; }
    virtual std::optional<std::string> GetDescriptionForTokenBonus() const { return std::nullopt; }
    virtual int GetRewardAmount(int amount) const { return amount; }
    // Grants the reward and answers what to present: the same loot, another
    // one the kind resolved into, or none when nothing was paid. Each kind
    // pays its own way; a kind that does not yet (the run core's least
    // kinds) logs an error and pays nothing.
    virtual std::optional<Loot> Payout(const Loot& loot, std::string_view source);
    // Throws what Payout would fail with (a service it pays through that is
    // not there, a part that cannot be paid), paying nothing; a reward of
    // several parts is checked whole before its first part is paid.
    virtual void CheckPayout(const Loot& loot) const { (void)loot; }
    virtual std::string GetName(bool plural) const;
    virtual std::string GetDescriptionNumeric(int amount) const { return std::to_string(amount); }

    bool ValidateStringIDs() const;
    // The asset's text form: its name and type.
    std::string ToString() const;

    template <class I>
    I* As() {
        return dynamic_cast<I*>(this);
    }
    template <class I>
    const I* As() const {
        return dynamic_cast<const I*>(this);
    }

    // Names every kind stored directly in folder after its file (its stored
    // id), so content-made kinds answer their asset name.
    static void LoadAll(Engine::AssetDatabase& database, std::string_view folder);

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<LootParameters>& t);

protected:
    // The key's text in the current language (the class-wide text service).
    std::string GetTextOf(const Localization::StringIDKey& key) const;
    // The log every reward kind reports to (tag "LootParameters").
    static const Core::Logging::Log& ClassLog();

private:
    std::string _name;
};

} // namespace Vellgate::Economy

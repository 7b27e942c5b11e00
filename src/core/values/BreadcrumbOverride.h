#pragma once
// The half of a menu badge (the UI's BreadcrumbAsset) that features write:
// an override held in memory only, unset at every start of the
// application, over the asset's default state, and the kind's rule
// (AllowShow), which the UI's badge kinds supply. Here, below every feature
// module, so that the hideout's rooms and services, the daily goals and the
// crew can turn their badges on and consume them without seeing the UI.
//
// internalEnabled is the override when set, else the default; enabled is
// internalEnabled and, only when that holds, the rule. Writing enabled
// sets the override; DisableIfEnabled writes false only while the badge is
// enabled (rule included), so a badge whose rule keeps it away keeps its
// override for later.

#include <optional>

namespace Vellgate::Core::Values {

class BreadcrumbOverride {
public:
    virtual ~BreadcrumbOverride() = default;

    // The state while no override is set (a designer setting).
    bool _defaultEnabledState = true;

    bool internalEnabled() const { return _enabled.value_or(_defaultEnabledState); }
    // Null while no override is set.
    const std::optional<bool>& enabledOverride() const { return _enabled; }
    bool enabled() const { return internalEnabled() && AllowShow(); }
    void setEnabled(bool value) { _enabled = value; }
    void DisableIfEnabled() {
        if (enabled()) setEnabled(false);
    }
    // The kind's rule; a badge without one follows its override alone.
    virtual bool AllowShow() const { return true; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BreadcrumbOverride").Field("_defaultEnabledState", &BreadcrumbOverride::_defaultEnabledState);
    }

private:
    std::optional<bool> _enabled;
};

} // namespace Vellgate::Core::Values

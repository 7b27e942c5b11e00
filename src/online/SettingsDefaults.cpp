/*
 * Keeps one process-wide set of built-in addresses, created empty on first use; Set replaces it as
 * a whole.
 */
#include "online/SettingsDefaults.h"

#include <utility>

namespace Vellgate::Online {

namespace {
SettingsDefaults& Instance() {
    static SettingsDefaults defaults;
    return defaults;
}
} // namespace

const SettingsDefaults& SettingsDefaults::Current() { return Instance(); }

void SettingsDefaults::Set(SettingsDefaults defaults) { Instance() = std::move(defaults); }

} // namespace Vellgate::Online

#pragma once
// The Settings analytics. Least form: it sends nothing yet and keeps the
// settings pairs it was handed, in order (loggedSettings); the analytics
// issue adds its events.

#include "analytics/ISettingsAnalytics.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SettingsAnalytics final : public ISettingsAnalytics {
public:
    void LogSettings(const SettingsSnapshot& shown, const SettingsSnapshot& hidden) override {
        _logged.emplace_back(shown, hidden);
    }
    const std::vector<std::pair<SettingsSnapshot, SettingsSnapshot>>& loggedSettings() const { return _logged; }

    static void Reflect(Engine::TypeBuilder<SettingsAnalytics>& t);

private:
    std::vector<std::pair<SettingsSnapshot, SettingsSnapshot>> _logged;
};

} // namespace Vellgate::Analytics

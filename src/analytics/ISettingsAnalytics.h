#pragma once
// The analytics events of SettingsAnalytics. Least form: the settings as a
// list showed them and as they were when it was hidden (LogSettings); the
// analytics issue turns the pair into its event.

#include "analytics/SettingsSnapshot.h"

namespace Vellgate::Analytics {

class ISettingsAnalytics {
public:
    virtual ~ISettingsAnalytics() = default;

    virtual void LogSettings(const SettingsSnapshot& shown, const SettingsSnapshot& hidden) = 0;
};

} // namespace Vellgate::Analytics

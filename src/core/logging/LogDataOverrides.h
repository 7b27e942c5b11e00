#pragma once
// The levels changed at run time (diagnostics screens), stored as JSON text
// under the preference key "logDataOverrides":
//   {"settings": [{"tag": "Shop", "level": 3}]}
// with the level as its number. At most one record per tag when written by
// LogDataProvider.
//
// Fails: Parse throws InvalidDataError for text that is not JSON, or not an
// object of that shape, or a level outside 0..4; the caller decides what an
// unreadable record means.

#include "core/logging/LogSetting.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Logging {

struct LogDataOverrides {
    std::vector<LogSetting> settings;

    // The first record with that tag, or null.
    LogSetting* Find(std::string_view tag);

    std::string ToJson() const;
    static LogDataOverrides Parse(std::string_view text);
};

} // namespace Vellgate::Core::Logging

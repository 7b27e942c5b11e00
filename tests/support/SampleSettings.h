#pragma once
// The test backend's sample settings as a test serves them: the file's
// body with the network-time servers pointed at the SNTP responder on
// 127.0.0.1, so a start syncs to the time the test gives. Empty when the
// file is missing or does not open with its "result" object.

#include "SourceTree.h"

#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

inline std::string SampleSettingsOnLocalTime() {
    std::ifstream sample(SourcePath("tools/test-backend/sample-settings.json"));
    if (!sample) return {};
    std::string body{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    const std::string open = "{\"result\": {";
    if (body.rfind(open, 0) != 0) return {};
    body.insert(open.size(), "\"timeSettings\": {\"ntpServers\": [\"127.0.0.1\"]},");
    return body;
}

} // namespace TestSupport

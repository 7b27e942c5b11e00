#include "core/logging/LogDataOverrides.h"

#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

namespace Vellgate::Core::Logging {

LogSetting* LogDataOverrides::Find(std::string_view tag) {
    for (auto& setting : settings) {
        if (setting.tag == tag) return &setting;
    }
    return nullptr;
}

std::string LogDataOverrides::ToJson() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& setting : settings) {
        nlohmann::ordered_json entry;
        entry["tag"] = setting.tag;
        entry["level"] = static_cast<int>(setting.level);
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["settings"] = std::move(list);
    // ensure_ascii: stored text is pure ASCII like every JSON the game writes.
    return root.dump(-1, ' ', true);
}

LogDataOverrides LogDataOverrides::Parse(std::string_view text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Engine::InvalidDataError(e.what());
    }
    if (!root.is_object()) throw Engine::InvalidDataError("log data overrides must be a JSON object");
    LogDataOverrides result;
    auto it = root.find("settings");
    if (it == root.end() || it->is_null()) return result;
    if (!it->is_array()) throw Engine::InvalidDataError("'settings' must be an array");
    for (const auto& entry : *it) {
        if (!entry.is_object()) throw Engine::InvalidDataError("each setting must be an object");
        auto tag = entry.find("tag");
        auto level = entry.find("level");
        if (tag == entry.end() || !tag->is_string()) throw Engine::InvalidDataError("a setting has no text 'tag'");
        if (level == entry.end() || !level->is_number_integer())
            throw Engine::InvalidDataError("a setting has no integer 'level'");
        const auto value = level->get<long long>();
        if (value < 0 || value > static_cast<int>(LogLevel::None))
            throw Engine::InvalidDataError("level " + std::to_string(value) + " is outside 0..4");
        result.settings.push_back(LogSetting{tag->get<std::string>(), static_cast<LogLevel>(value)});
    }
    return result;
}

} // namespace Vellgate::Core::Logging

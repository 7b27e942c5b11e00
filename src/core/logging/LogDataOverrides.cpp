/*
 * Turns the per-tag level overrides into JSON text and back. ToJson writes the list in order;
 * Parse checks the shape, type and range of each record before adding it. One bad record rejects
 * the whole text, because the result is returned only after the last entry has passed.
 */
#include "core/logging/LogDataOverrides.h"

#include "engine/base/Errors.h"
#include "engine/json/JsonFormatError.h"
#include "engine/json/JsonParseOptions.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/ValueDictionary.h"

namespace Vellgate::Core::Logging {

// The pointer leads into the vector, so it is good for changing a level in place but must not be
// kept across a push_back.
LogSetting* LogDataOverrides::Find(std::string_view tag) {
    for (auto& setting : settings) {
        if (setting.tag == tag) return &setting;
    }
    return nullptr;
}

std::string LogDataOverrides::ToJson() const {
    // Compact and pure ASCII, like every JSON the game writes.
    std::string text;
    Engine::Json::JsonWriter writer(text, false);
    writer.BeginObject();
    writer.Key("settings");
    writer.BeginArray();
    for (const auto& setting : settings) {
        writer.BeginObject();
        writer.Key("tag");
        writer.String(setting.tag);
        writer.Key("level");
        // Written as a number because Parse accepts nothing else: Warning becomes 2.
        writer.Int64(static_cast<int>(setting.level));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return text;
}

LogDataOverrides LogDataOverrides::Parse(std::string_view text) {
    Engine::Json::Value root;
    try {
        Engine::Json::JsonParseOptions options;
        options.strict = true;
        options.ignoreCase = false;
        root = Engine::Json::JsonParser::Parse(text, options);
    } catch (const Engine::Json::JsonFormatError& e) {
        // Rethrown as InvalidDataError so that syntax errors and shape errors reach the caller as
        // one type.
        throw Engine::InvalidDataError(e.what());
    }
    if (!root.isDictionary()) throw Engine::InvalidDataError("log data overrides must be a JSON object");
    LogDataOverrides result;
    const Engine::Json::Value* list = root.Find("settings");
    // An absent or null list counts as no overrides, not as an error.
    if (list == nullptr || list->isNull()) return result;
    if (!list->isList()) throw Engine::InvalidDataError("'settings' must be an array");
    for (const auto& entry : list->asList()) {
        if (!entry.isDictionary()) throw Engine::InvalidDataError("each setting must be an object");
        const Engine::Json::Value* tag = entry.Find("tag");
        const Engine::Json::Value* level = entry.Find("level");
        if (tag == nullptr || !tag->isString()) throw Engine::InvalidDataError("a setting has no text 'tag'");
        if (level == nullptr || !level->isInteger()) throw Engine::InvalidDataError("a setting has no integer 'level'");
        // Values held as UInt64 are refused before asInt64 is called on them.
        if (level->kind() == Engine::Json::ValueKind::UInt64)
            throw Engine::InvalidDataError("level " + std::to_string(level->asUInt64()) + " is outside 0..4");
        const auto value = level->asInt64();
        // Checked on the wide integer before the cast to the enum: 4 (None) passes, 5 and -1
        // throw.
        if (value < 0 || value > static_cast<int>(LogLevel::None))
            throw Engine::InvalidDataError("level " + std::to_string(value) + " is outside 0..4");
        result.settings.push_back(LogSetting{tag->asString(), static_cast<LogLevel>(value)});
    }
    return result;
}

} // namespace Vellgate::Core::Logging

#pragma once
// The designer's log settings, the data asset "Logging/LogData": whether
// console lines carry the frame counter, and the per-tag levels in order (a
// later duplicate of a tag wins when logging is initialised). The editor's
// tag filter text is kept only so that the asset round-trips; the game
// ignores it.
//
// Fails: LoadInstance lets the asset database's errors through (a missing
// asset is ArgumentError("path"), broken content InvalidDataError).

#include "core/logging/LogSetting.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetDatabase;
class TypeRegistry;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {

struct LogData {
    static constexpr std::string_view AssetPath = "Logging/LogData";

    std::string editorTagFilter = "*ALL*";
    bool includeFrameCount = false;
    std::vector<LogSetting> settings;

    // A private copy of the asset; the database's cached asset is released
    // at once, so changes to the copy never reach the asset.
    static std::shared_ptr<LogData> LoadInstance(Engine::AssetDatabase& assets);

    static void Reflect(Engine::TypeBuilder<LogData>& t);
    // LogLevel, LogSetting and LogData, in the order their readers need.
    static void RegisterTypes(Engine::TypeRegistry& registry);
};

} // namespace Vellgate::Core::Logging

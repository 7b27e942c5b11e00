/*
 * Copies the log settings out of the asset database and describes their fields for reflection.
 */
#include "core/logging/LogData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core::Logging {

std::shared_ptr<LogData> LogData::LoadInstance(Engine::AssetDatabase& assets) {
    auto asset = assets.Load<LogData>(AssetPath);
    // Copies the settings vector too, so levels changed later stay out of the database's object,
    // and does so before Unload gives that object up.
    auto copy = std::make_shared<LogData>(*asset);
    assets.Unload(AssetPath);
    return copy;
}

void LogData::Reflect(Engine::TypeBuilder<LogData>& t) {
    t.Name("LogData")
        .Field("editorTagFilter", &LogData::editorTagFilter)
        .Field("includeFrameCount", &LogData::includeFrameCount)
        .Field("settings", &LogData::settings);
}

void LogData::RegisterTypes(Engine::TypeRegistry& registry) {
    ReflectLogLevel(registry);
    registry.Register<LogSetting>();
    registry.Register<LogData>();
}

} // namespace Vellgate::Core::Logging

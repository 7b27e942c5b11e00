#pragma once
// Process-wide lookup of content by path, over the installed
// AssetDatabase: Resources::Load<LogData>("Logging/LogData"). As on the
// platforms the game was made for, Load gives null when no asset has the
// path; broken content throws InvalidDataError (see AssetDatabase).
// current() throws InvalidOperationError while nothing is installed; tests
// install their own database and call ResetForTests afterwards.

#include "engine/assets/AssetDatabase.h"

#include <memory>
#include <string_view>

namespace Engine {

class Resources {
public:
    static void Install(std::shared_ptr<AssetDatabase> database);
    static AssetDatabase& current();
    static bool installed();
    static void ResetForTests();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return current().TryLoad<T>(path);
    }
    static void UnloadAsset(std::string_view path) { current().Unload(path); }
};

} // namespace Engine

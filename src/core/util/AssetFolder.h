#pragma once
// The data assets stored directly in one content folder, by file stem (the
// name a designer asset is known by), sorted; none when the folder is
// missing.

#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Util {

inline std::vector<std::string> AssetStemsIn(const Engine::AssetDatabase& database, std::string_view folder) {
    const std::filesystem::path dir = database.root() / std::filesystem::path(std::string(folder));
    std::vector<std::string> stems;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

} // namespace Vellgate::Core::Util

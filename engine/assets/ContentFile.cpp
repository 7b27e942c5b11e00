#include "engine/assets/ContentFile.h"

#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace Engine {

std::string ContentFile::Read(const std::filesystem::path& file, const std::string& display) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw IOError("Cannot read " + display + ": " + error.message());
    }
    if (size > MaxSize) {
        throw InvalidDataError(display + ": larger than " + std::to_string(MaxSize) + " bytes");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IOError("Cannot open " + display);
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

nlohmann::json ContentFile::Parse(std::string_view text, const std::string& display) {
    try {
        return nlohmann::json::parse(text, [&display](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > MaxDepth) {
                throw InvalidDataError(display + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
            }
            return true;
        });
    } catch (const nlohmann::json::parse_error& error) {
        throw InvalidDataError(display + ": " + error.what(), std::current_exception());
    }
}

} // namespace Engine

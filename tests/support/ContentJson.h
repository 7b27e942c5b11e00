#pragma once
// A content file as the game's own JSON tree, for a test that changes a
// copy of the shipped content: read with the content reader's rules,
// written back in the program's two-space form.

#include "engine/assets/ContentFile.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Value.h"
#include "engine/json/ValueDictionary.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace TestSupport {

inline Engine::Json::Value ReadContentJson(const std::filesystem::path& file) {
    const std::string display = file.generic_string();
    return Engine::ContentFile::Parse(Engine::ContentFile::Read(file, display), display);
}

inline void WriteContentJson(const std::filesystem::path& file, const Engine::Json::Value& value) {
    std::string text;
    Engine::Json::JsonWriter writer(text, true);
    writer.WriteValue(value);
    writer.Flush();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.generic_string());
}

} // namespace TestSupport

#include "engine/assets/TextTable.h"

#include "engine/assets/ContentFile.h"
#include "engine/base/Errors.h"
#include "engine/json/ValueDictionary.h"

namespace Engine {

TextTable TextTable::Parse(std::string_view text, std::string language, const std::string& source) {
    // A text table with a key twice is a merge gone wrong, so the reader
    // refuses it instead of keeping the later text.
    const Json::Value root = ContentFile::Parse(text, source, true);
    if (!root.isDictionary()) {
        throw InvalidDataError(source + ": a text table must be an object of key to text");
    }
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& [key, value] : root.asDictionary()) {
        if (!value.isString()) {
            throw InvalidDataError(source + ": text '" + key + "' is not a string");
        }
        entries.emplace(key, value.asString());
    }
    return TextTable(std::move(language), std::move(entries));
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

} // namespace Engine

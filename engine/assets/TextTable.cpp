#include "engine/assets/TextTable.h"

#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine {

TextTable TextTable::Parse(std::string_view text, std::string language, const std::string& source) {
    using Json = nlohmann::json;
    // The parser keeps the last of two equal keys without a word; a text
    // table with a key twice is a merge gone wrong, so it is an error here.
    std::set<std::string> seen;
    std::string duplicate;
    Json root;
    try {
        root = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::key && depth == 1 && duplicate.empty() &&
                !seen.insert(parsed.get<std::string>()).second) {
                duplicate = parsed.get<std::string>();
            }
            return true;
        });
    } catch (const Json::parse_error& error) {
        throw InvalidDataError(source + ": " + error.what(), std::current_exception());
    }
    if (!root.is_object()) {
        throw InvalidDataError(source + ": a text table must be an object of key to text");
    }
    if (!duplicate.empty()) {
        throw InvalidDataError(source + ": key '" + duplicate + "' is given twice");
    }
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            throw InvalidDataError(source + ": text '" + key + "' is not a string");
        }
        entries.emplace(key, value.get<std::string>());
    }
    return TextTable(std::move(language), std::move(entries));
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

} // namespace Engine

#pragma once
// One language's texts: a flat JSON object of key to text, read from
// "Localization/<language>.json" under the content root. Parse throws
// InvalidDataError naming the file and the key for a value that is not a
// string, a key given twice, or text that is not a JSON object.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class TextTable {
public:
    TextTable() = default;
    TextTable(std::string language, std::map<std::string, std::string, std::less<>> entries)
        : _language(std::move(language)), _entries(std::move(entries)) {}

    static TextTable Parse(std::string_view text, std::string language, const std::string& sourceName);

    const std::string& language() const { return _language; }
    // The text of key, or null.
    const std::string* Find(std::string_view key) const;
    std::size_t size() const { return _entries.size(); }
    const std::map<std::string, std::string, std::less<>>& entries() const { return _entries; }

private:
    std::string _language;
    std::map<std::string, std::string, std::less<>> _entries;
};

} // namespace Engine

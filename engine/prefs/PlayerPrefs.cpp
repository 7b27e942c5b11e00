#include "engine/prefs/PlayerPrefs.h"

#include "engine/base/Errors.h"
#include "engine/prefs/IPrefsStorage.h"
#include "engine/prefs/MemoryPrefsStorage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Stored form: {"int": {key: n}, "float": {key: x}, "string": {key: "s"}}.
// JSON has no NaN or infinity, so those floats are stored as these names.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";
constexpr int MaxDepth = 4;

Json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

float FloatFromJson(const Json& value, const std::string& key) {
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    throw InvalidDataError("float preference '" + key + "' is not a number");
}

std::shared_ptr<PlayerPrefs>& Installed() {
    static std::shared_ptr<PlayerPrefs> installed;
    return installed;
}

std::mutex& InstalledMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

PlayerPrefs::PlayerPrefs(std::shared_ptr<IPrefsStorage> storage) : _storage(std::move(storage)) {
    Load();
}

PlayerPrefs::~PlayerPrefs() = default;

void PlayerPrefs::Load() {
    if (!_storage) {
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    try {
        const auto text = _storage->Read();
        if (!text) {
            return;
        }
        // The parser is iterative, but a hostile file could still nest deeply
        // enough to make destruction recursive; the stored form is two deep.
        const Json root = Json::parse(*text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth) {
                throw InvalidDataError("nesting is deeper than the stored form allows");
            }
            return true;
        });
        if (!root.is_object()) {
            throw InvalidDataError("the root is not an object");
        }
        for (const auto& [section, entries] : root.items()) {
            if (section != IntSection && section != FloatSection && section != StringSection) {
                throw InvalidDataError("unknown section '" + section + "'");
            }
            if (!entries.is_object()) {
                throw InvalidDataError("section '" + section + "' is not an object");
            }
            for (const auto& [key, value] : entries.items()) {
                Value parsed;
                if (section == IntSection) {
                    if (!value.is_number_integer() ||
                        value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                        value.get<std::int64_t>() > std::numeric_limits<int>::max() ||
                        (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max())) {
                        throw InvalidDataError("int preference '" + key + "' is not a 32-bit integer");
                    }
                    parsed = value.get<int>();
                } else if (section == FloatSection) {
                    parsed = FloatFromJson(value, key);
                } else {
                    if (!value.is_string()) {
                        throw InvalidDataError("string preference '" + key + "' is not a string");
                    }
                    parsed = value.get<std::string>();
                }
                if (!loaded.emplace(key, std::move(parsed)).second) {
                    throw InvalidDataError("preference '" + key + "' is stored twice");
                }
            }
        }
    } catch (const std::exception& error) {
        _loadError = "Cannot load preferences from '" + _storage->describe() + "': " + error.what();
        return;
    }
    _values = std::move(loaded);
}

std::string PlayerPrefs::Serialize() const {
    Json root = {{IntSection, Json::object()}, {FloatSection, Json::object()}, {StringSection, Json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            root[IntSection][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[FloatSection][key] = FloatToJson(*f);
        } else {
            root[StringSection][key] = std::get<std::string>(value);
        }
    }
    return root.dump(1, '\t');
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Checked here rather than at Save, so the caller that stored the bad
    // text is the one that hears about it. Keys need the same check.
    for (std::string_view text : {key, value}) {
        try {
            (void)Json(std::string(text)).dump();
        } catch (const Json::exception&) {
            throw ArgumentError("Preference text is not valid UTF-8.", text == key ? "key" : "value");
        }
    }
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
    }
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
}

void PlayerPrefs::Save() {
    std::lock_guard lock(_mutex);
    if (!_storage) {
        return;
    }
    _storage->Write(Serialize());
}

void PlayerPrefs::Install(std::shared_ptr<PlayerPrefs> prefs) {
    if (!prefs) {
        throw ArgumentNullError("prefs");
    }
    std::lock_guard lock(InstalledMutex());
    Installed() = std::move(prefs);
}

PlayerPrefs& PlayerPrefs::current() {
    std::lock_guard lock(InstalledMutex());
    if (!Installed()) {
        throw InvalidOperationError("No preference store is installed.");
    }
    return *Installed();
}

void PlayerPrefs::ResetForTests() {
    std::lock_guard lock(InstalledMutex());
    Installed() = std::make_shared<PlayerPrefs>(std::make_shared<MemoryPrefsStorage>());
}

} // namespace Engine


/*
 * Holds the preferences in one sorted map from key to a typed value, filled from JSON text by the
 * constructor and turned back into text by Save. Setters and getters touch only the map, under the
 * instance's mutex, so storage is reached just at construction and on Save. Loading is all or
 * nothing: one bad entry rejects the whole text and leaves the map empty with a message. The
 * process-wide store sits behind a separate mutex, which guards the choice of store and not its
 * contents.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf.h"
#include "engine/json/JsonParseOptions.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/ValueDictionary.h"
#include "engine/prefs/IPrefsStorage.h"
#include "engine/prefs/MemoryPrefsStorage.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using JsonValue = Json::Value;

// Stored form: {"int": {key: n}, "float": {key: x}, "string": {key: "s"}}.
// JSON has no NaN or infinity, so those floats are stored as these names.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";
constexpr int MaxDepth = 4;

// Takes a JSON number, narrowed to float, or one of the three exact names; other text, even a
// quoted number such as "1.5", is rejected. The key serves only the message.
float FloatFromJson(const JsonValue& value, const std::string& key) {
    if (value.isNumber()) {
        return static_cast<float>(value.ToDouble());
    }
    if (value.isString()) {
        const auto& text = value.asString();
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

// Created on first use, so it does not depend on the initialization order of other statics.
// Callers hold InstalledMutex while they use the reference.
std::shared_ptr<PlayerPrefs>& Installed() {
    static std::shared_ptr<PlayerPrefs> installed;
    return installed;
}

std::mutex& InstalledMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

PlayerPrefs::PlayerPrefs(std::shared_ptr<IPrefsStorage> storage) : _storage(std::move(storage)) { Load(); }

PlayerPrefs::~PlayerPrefs() = default;

// Runs only from the constructor, before another thread can see the object, and so takes no lock.
void PlayerPrefs::Load() {
    if (!_storage) {
        return;
    }
    // Entries gather here and reach _values only after the last one has passed, so an error
    // halfway through leaves no partial set behind.
    std::map<std::string, Value, std::less<>> loaded;
    try {
        const auto text = _storage->Read();
        // Nothing stored yet is a normal first run: the map stays empty and no load error is set.
        if (!text) {
            return;
        }
        // A hostile file could nest deeply enough to make destruction
        // recursive; the stored form is two deep.
        Json::JsonParseOptions options;
        options.strict = true;
        options.ignoreCase = false;
        options.maxDepth = MaxDepth;
        const JsonValue root = Json::JsonParser::Parse(*text, options);
        if (!root.isDictionary()) {
            throw InvalidDataError("the root is not an object");
        }
        for (const auto& [section, entries] : root.asDictionary()) {
            if (section != IntSection && section != FloatSection && section != StringSection) {
                throw InvalidDataError("unknown section '" + section + "'");
            }
            if (!entries.isDictionary()) {
                throw InvalidDataError("section '" + section + "' is not an object");
            }
            for (const auto& [key, value] : entries.asDictionary()) {
                Value parsed;
                if (section == IntSection) {
                    // The kind is tested first, so asInt64 is called only on an Int64 value. The
                    // range test keeps the cast below exact: 2147483647 is accepted and 2147483648
                    // refused.
                    if (value.kind() != Json::ValueKind::Int64 || value.asInt64() < std::numeric_limits<int>::min() ||
                        value.asInt64() > std::numeric_limits<int>::max()) {
                        throw InvalidDataError("int preference '" + key + "' is not a 32-bit integer");
                    }
                    parsed = static_cast<int>(value.asInt64());
                } else if (section == FloatSection) {
                    parsed = FloatFromJson(value, key);
                } else {
                    if (!value.isString()) {
                        throw InvalidDataError("string preference '" + key + "' is not a string");
                    }
                    parsed = value.asString();
                }
                // All sections feed the same map, so a key may appear in only one of them: "a"
                // under both "int" and "float" fails here.
                if (!loaded.emplace(key, std::move(parsed)).second) {
                    throw InvalidDataError("preference '" + key + "' is stored twice");
                }
            }
        }
    } catch (const std::exception& error) {
        // Read errors, parse errors and the checks above all end here, so a damaged file does not
        // stop the store from being constructed.
        _loadError = "Cannot load preferences from '" + _storage->describe() + "': " + error.what();
        return;
    }
    _values = std::move(loaded);
}

// Save calls this with _mutex already held; locking it again here would be undefined behaviour,
// since std::mutex is not recursive.
std::string PlayerPrefs::Serialize() const {
    // Sections in this order, keys sorted within each; non-finite floats
    // come out as the strings the reader takes back.
    std::string text;
    Json::JsonWriter writer(text, true);
    writer.BeginObject();
    // Each section makes its own pass over the map and picks out its type. With a = 1 and b = "x",
    // "int" gets a, "float" is written empty and "string" gets b.
    for (const char* section : {IntSection, FloatSection, StringSection}) {
        writer.Key(section);
        writer.BeginObject();
        for (const auto& [key, value] : _values) {
            if (const int* i = std::get_if<int>(&value)) {
                // Compares pointers, not text; it works because the loop variable takes its values
                // from these same constants.
                if (section == IntSection) {
                    writer.Key(key);
                    writer.Int64(*i);
                }
            } else if (const float* f = std::get_if<float>(&value)) {
                if (section == FloatSection) {
                    writer.Key(key);
                    writer.Single(*f);
                }
            } else if (section == StringSection) {
                writer.Key(key);
                writer.String(std::get<std::string>(value));
            }
        }
        writer.EndObject();
    }
    writer.EndObject();
    return text;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(_mutex);
    // Replaces the type along with the value: after SetFloat on a key, SetInt makes it an int and
    // GetFloat falls back to its default.
    _values.insert_or_assign(std::string(key), value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    // get_if gives null when the key holds another type, so a mismatch and an absent key take the
    // same path.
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
    if (!Utf::IsValidUtf8(key)) {
        throw ArgumentError("Preference text is not valid UTF-8.", "key");
    }
    if (!Utf::IsValidUtf8(value)) {
        throw ArgumentError("Preference text is not valid UTF-8.", "value");
    }
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    // Returned as a copy, made while the lock is held, so later changes to the key cannot affect
    // it.
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    // std::less<> lets find take the string_view directly, and erasing by iterator needs no second
    // search. An absent key is ignored.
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
    // Held through the storage write, so the saved text is one consistent state and two saves
    // cannot overlap; other calls on this store wait meanwhile.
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
    // The reference does not share ownership: once Install or ResetForTests replaces the store, it
    // stays valid only while someone else holds the old one.
    return *Installed();
}

void PlayerPrefs::ResetForTests() {
    std::lock_guard lock(InstalledMutex());
    // The new storage has no text, so the store starts empty and without a load error.
    Installed() = std::make_shared<PlayerPrefs>(std::make_shared<MemoryPrefsStorage>());
}

} // namespace Engine

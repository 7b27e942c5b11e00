#pragma once
// The key-value preference store: small settings that live outside the save
// game (a debug override, a one-shot "start fresh" flag). Each key holds one
// int, float or string; reading a key as another type gives the caller's
// default, as an absent key does. Changes stay in memory until Save.
//
// The text is loaded once, at construction. Text that cannot be read or
// parsed leaves the store empty and is described by loadError() for the
// caller to log; nothing is written back until the next successful Save, so
// the broken file stays for inspection until then. Save throws IOError when
// the storage refuses the write; the in-memory values are kept either way.
// SetString throws ArgumentError for text that is not UTF-8.
//
// One store is installed for the process (Install / current); tests call
// ResetForTests, which installs an empty in-memory store. All members are
// safe to call from any thread.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class IPrefsStorage;

class PlayerPrefs {
public:
    static constexpr const char* DefaultFileName = "prefs.json";

    // storage: null keeps everything in memory only.
    explicit PlayerPrefs(std::shared_ptr<IPrefsStorage> storage);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every key to the storage; throws IOError on failure.
    void Save();

    // Why the stored text was not loaded; empty when it loaded (or none existed).
    const std::string& loadError() const { return _loadError; }

    static void Install(std::shared_ptr<PlayerPrefs> prefs);
    // The installed store; throws InvalidOperationError when none is.
    static PlayerPrefs& current();
    static void ResetForTests();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    std::string Serialize() const;

    std::shared_ptr<IPrefsStorage> _storage;
    std::map<std::string, Value, std::less<>> _values;
    std::string _loadError;
    mutable std::mutex _mutex;
};

} // namespace Engine

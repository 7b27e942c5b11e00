#pragma once
// The dictionary of the untyped tree: entries in insertion order, keys
// compared ordinally or, when built with ignoreCase, after ASCII case
// folding (stored keys are identifiers). Setting a present key replaces the
// value and keeps the first spelling, as the JSON reader requires; TryAdd
// refuses a present key, as the BSON reader requires. Lookups are linear
// for small dictionaries and hashed once a dictionary grows, so building a
// large one stays linear in its size.

#include "engine/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class ValueDictionary {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    explicit ValueDictionary(bool ignoreCase = false) : _ignoreCase(ignoreCase) {}

    bool ignoreCase() const { return _ignoreCase; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void Reserve(std::size_t n) { _entries.reserve(n); }

    // Adds, or replaces the value of a present key (keeping its first spelling).
    void Set(std::string key, Value value);
    // Set for each entry of the range in order, moving from the entries
    // (which are left empty); how the parser hands over a closed object.
    // With stopAtRepeat, an entry whose key is present already stops it
    // and is returned (nothing of it is taken); otherwise null.
    Entry* SetAll(Entry* first, Entry* last, bool stopAtRepeat = false);
    // Adds; false (and nothing changes) when the key is present.
    bool TryAdd(std::string key, Value value);
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Removes a key; false when absent. Linear; for migrations, not hot paths.
    bool Remove(std::string_view key);

    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }
    std::vector<Entry>::iterator begin() { return _entries.begin(); }
    std::vector<Entry>::iterator end() { return _entries.end(); }

    // Same entries in the same order; the case rule is not compared.
    friend bool operator==(const ValueDictionary& a, const ValueDictionary& b);

private:
    std::size_t IndexOf(std::string_view key) const;
    // Adds a key known to be absent.
    void Append(std::string key, Value value);
    bool KeysEqual(std::string_view a, std::string_view b) const;
    std::uint64_t Hash(std::string_view key) const;
    void Rehash();
    void IndexInsert(std::uint32_t entryIndex);

    bool _ignoreCase;
    std::vector<Entry> _entries;
    // Open addressing over entry indexes + 1 (0 = empty slot); built past a
    // few entries.
    std::vector<std::uint32_t> _slots;
};

} // namespace Engine::Json

#include "engine/json/ValueDictionary.h"

#include <utility>

namespace Engine::Json {

namespace {
constexpr std::size_t IndexThreshold = 12;
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

inline char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }
} // namespace

bool ValueDictionary::KeysEqual(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    if (!_ignoreCase) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i])) return false;
    }
    return true;
}

std::uint64_t ValueDictionary::Hash(std::string_view key) const {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : key) {
        h ^= static_cast<unsigned char>(_ignoreCase ? Fold(c) : c);
        h *= 1099511628211ull;
    }
    return h;
}

std::size_t ValueDictionary::IndexOf(std::string_view key) const {
    if (_slots.empty()) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (KeysEqual(_entries[i].key, key)) return i;
        }
        return NotFound;
    }
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
        const std::uint32_t slot = _slots[s];
        if (slot == 0) return NotFound;
        if (KeysEqual(_entries[slot - 1].key, key)) return slot - 1;
    }
}

void ValueDictionary::IndexInsert(std::uint32_t entryIndex) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t s = Hash(_entries[entryIndex].key) & mask;
    while (_slots[s] != 0)
        s = (s + 1) & mask;
    _slots[s] = entryIndex + 1;
}

void ValueDictionary::Rehash() {
    std::size_t capacity = 32;
    while (capacity < _entries.size() * 2)
        capacity *= 2;
    _slots.assign(capacity, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i)
        IndexInsert(static_cast<std::uint32_t>(i));
}

bool ValueDictionary::TryAdd(std::string key, Value value) {
    if (IndexOf(key) != NotFound) return false;
    Append(std::move(key), std::move(value));
    return true;
}

void ValueDictionary::Append(std::string key, Value value) {
    _entries.push_back(Entry{std::move(key), std::move(value)});
    if (!_slots.empty() && _entries.size() * 2 <= _slots.size()) {
        IndexInsert(static_cast<std::uint32_t>(_entries.size() - 1));
    } else if (_entries.size() >= IndexThreshold) {
        Rehash();
    }
}

ValueDictionary::Entry* ValueDictionary::SetAll(Entry* first, Entry* last, bool stopAtRepeat) {
    _entries.reserve(_entries.size() + static_cast<std::size_t>(last - first));
    for (Entry* e = first; e != last; ++e) {
        const std::size_t i = IndexOf(e->key);
        if (i != NotFound) {
            if (stopAtRepeat) return e;
            _entries[i].value = std::move(e->value);
            continue;
        }
        _entries.push_back(std::move(*e));
        if (!_slots.empty() && _entries.size() * 2 <= _slots.size()) {
            IndexInsert(static_cast<std::uint32_t>(_entries.size() - 1));
        } else if (_entries.size() >= IndexThreshold) {
            Rehash();
        }
    }
    return nullptr;
}

void ValueDictionary::Set(std::string key, Value value) {
    const std::size_t i = IndexOf(key);
    if (i != NotFound) {
        _entries[i].value = std::move(value);
        return;
    }
    Append(std::move(key), std::move(value));
}

const Value* ValueDictionary::Find(std::string_view key) const {
    const std::size_t i = IndexOf(key);
    return i == NotFound ? nullptr : &_entries[i].value;
}

Value* ValueDictionary::Find(std::string_view key) {
    const std::size_t i = IndexOf(key);
    return i == NotFound ? nullptr : &_entries[i].value;
}

bool ValueDictionary::Remove(std::string_view key) {
    const std::size_t i = IndexOf(key);
    if (i == NotFound) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    if (!_slots.empty()) Rehash();
    return true;
}

bool operator==(const ValueDictionary& a, const ValueDictionary& b) {
    if (a._entries.size() != b._entries.size()) return false;
    for (std::size_t i = 0; i < a._entries.size(); ++i) {
        if (a._entries[i].key != b._entries[i].key || !(a._entries[i].value == b._entries[i].value)) return false;
    }
    return true;
}

} // namespace Engine::Json

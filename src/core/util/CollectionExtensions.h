#pragma once
// Generic operations over the game's collections: random picks, shuffles,
// distinct and sorted insertion, map conveniences and readable texts for
// logs. Random decisions draw from the shared generator (HRandom), except
// the seeded shuffle, which owns a fresh Engine::Random.
//
// Random picks choose by the range's shape: random-access ranges index
// directly, other sized ranges walk to the drawn position, and sequences of
// unknown length pick in one pass (each element equally likely, one draw
// per element). Ranges with a size never draw when empty.
//
// Failures: GetRandomElement of an empty range throws InvalidOperationError
// "Source sequence has no elements"; ToDictionary of a list with a repeated
// key throws ArgumentError "An item with the same key has already been
// added. Key: <key>". Index helpers never throw: out-of-range indices are
// ignored or clamped as each one says.

#include "core/util/HRandom.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vellgate::Core::Util {

class CollectionExtensions {
public:
    template <std::ranges::input_range R>
    using ElementOf = std::ranges::range_value_t<R>;

    static Engine::InvalidOperationError ErrorNoElements() {
        return Engine::InvalidOperationError("Source sequence has no elements");
    }

    // False with a default value when the range is empty.
    template <std::ranges::input_range R>
    static bool TryGetRandomElement(R&& source, ElementOf<R>& result);
    template <std::ranges::input_range R>
    static ElementOf<R> GetRandomElement(R&& source);
    // The default value (null for pointers) when empty.
    template <std::ranges::input_range R>
    static ElementOf<R> GetRandomElementOrDefault(R&& source);

    // Fisher-Yates from the end with the shared generator.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list);
    // The same seed and list always give the same order.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list, int seed);

    // Swaps when both indices are inside the list; otherwise does nothing.
    template <std::ranges::random_access_range R>
    static void SwitchPlaces(R&& list, int i, int j);

    // Inserts into an ascending list: after equal last elements, before an
    // equal first one, and before the first equal inner element.
    template <class T, class A, class U>
    static void AddSorted(std::vector<T, A>& list, U&& item);

    template <class T, class A, class Eq = std::equal_to<>>
    static bool AddDistinct(std::vector<T, A>& list, const T& value, Eq equal = {});
    // Adds every new value; true only when every value was new.
    template <class T, class A, std::ranges::input_range R, class Eq = std::equal_to<>>
    static bool AddRangeDistinct(std::vector<T, A>& list, R&& values, Eq equal = {});

    template <std::ranges::input_range R, class V, class Eq = std::equal_to<>>
    static bool ContainsValue(R&& source, const V& value, Eq equal = {});
    // The first index of an equal element; -1 when none.
    template <std::ranges::random_access_range R, class V>
    static int IndexOf(R&& list, const V& elementToFind);
    // 0 <= index < count; the count walked when the range has no size.
    template <std::ranges::input_range R>
    static bool ValidIndex(R&& source, int index);
    // Clamped to [0, count - 1]; for an empty list a negative index gives 0
    // and any other -1.
    template <std::ranges::sized_range R>
    static int ClampIndex(R&& list, int index);

    // Each element's own Clone() when it has one (through a pointer or
    // directly), else a copy.
    template <class T, class A>
    static std::vector<T, A> Clone(const std::vector<T, A>& listToClone);

    // A lazy sequence of the elements of each collection in turn. The
    // collections must outlive the sequence.
    template <std::ranges::input_range First, std::ranges::input_range... Rest>
    static auto Combine(First& first, Rest&... rest);

    template <std::ranges::input_range R, class Pred>
    static bool TryFirst(R&& source, Pred predicate, ElementOf<R>& result);

    // Removes the first occurrence of each item; returns how many went.
    template <class T, class A, std::ranges::input_range R>
    static int RemoveAll(std::vector<T, A>& self, R&& itemsToRemove);

    template <class Map, class K, class V>
    static Map ToDictionary(const std::vector<std::pair<K, V>>& keyValueList);
    template <class Map>
    static auto ToKeyValueList(const Map& dictionary);
    // The value under key; a default-constructed one is stored when missing.
    template <class Map, class K>
    static auto& GetOrCreate(Map& dictionary, const K& key);
    // True when the key is there and its value is not null (for pointer and
    // optional values; other values are never null).
    template <class Map, class K, class V>
    static bool TryGetValueNotNull(const Map& dictionary, const K& key, V& result);
    template <class Map, class K>
    static bool TryGetValueNotNullOrEmpty(const Map& dictionary, const K& key, std::string& result);
    // The matching keys are collected first, then erased.
    template <class Map, class Pred>
    static void RemoveWhere(Map& dictionary, Pred predicate);

    // "(3: {a, b, c})" for sized ranges, "({a, b, c})" for sequences of
    // unknown length; a pair reads "[key, value]".
    template <std::ranges::input_range R>
    static std::string ToReadableString(R&& items);

    // The text of one element as ToReadableString writes it.
    template <class T>
    static void AppendText(std::string& out, const T& value);

private:
    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (requires { value == nullptr; }) {
            return value == nullptr;
        } else if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else {
            return false;
        }
    }
};

template <std::ranges::input_range R>
bool CollectionExtensions::TryGetRandomElement(R&& source, ElementOf<R>& result) {
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        const auto count = static_cast<int>(std::ranges::size(source));
        if (count == 0) {
            result = ElementOf<R>{};
            return false;
        }
        result = std::ranges::begin(source)[HRandom::Range(0, count)];
        return true;
    } else if constexpr (std::ranges::sized_range<R>) {
        const auto count = static_cast<int>(std::ranges::size(source));
        if (count == 0) {
            result = ElementOf<R>{};
            return false;
        }
        result = *std::ranges::next(std::ranges::begin(source), HRandom::Range(0, count));
        return true;
    } else {
        bool found = false;
        int seen = 0;
        for (auto&& element : source) {
            ++seen;
            if (HRandom::Range(0, seen) == 0) {
                result = element;
                found = true;
            }
        }
        if (!found) {
            result = ElementOf<R>{};
        }
        return found;
    }
}

template <std::ranges::input_range R>
CollectionExtensions::ElementOf<R> CollectionExtensions::GetRandomElement(R&& source) {
    ElementOf<R> result{};
    if (!TryGetRandomElement(std::forward<R>(source), result)) {
        throw ErrorNoElements();
    }
    return result;
}

template <std::ranges::input_range R>
CollectionExtensions::ElementOf<R> CollectionExtensions::GetRandomElementOrDefault(R&& source) {
    ElementOf<R> result{};
    TryGetRandomElement(std::forward<R>(source), result);
    return result;
}

template <std::ranges::random_access_range R>
void CollectionExtensions::Shuffle(R&& list) {
    auto first = std::ranges::begin(list);
    auto n = static_cast<int>(std::ranges::distance(list));
    while (n > 1) {
        const int k = HRandom::Range(0, n);
        --n;
        std::ranges::iter_swap(first + n, first + k);
    }
}

template <std::ranges::random_access_range R>
void CollectionExtensions::Shuffle(R&& list, int seed) {
    Engine::Random random(seed);
    auto first = std::ranges::begin(list);
    auto n = static_cast<int>(std::ranges::distance(list));
    while (n > 0) {
        const int k = random.Range(0, n);
        --n;
        std::ranges::iter_swap(first + n, first + k);
    }
}

template <std::ranges::random_access_range R>
void CollectionExtensions::SwitchPlaces(R&& list, int i, int j) {
    const auto count = static_cast<long long>(std::ranges::distance(list));
    if (i < 0 || j < 0 || i >= count || j >= count) {
        return;
    }
    auto first = std::ranges::begin(list);
    std::ranges::iter_swap(first + i, first + j);
}

template <class T, class A, class U>
void CollectionExtensions::AddSorted(std::vector<T, A>& list, U&& item) {
    if (list.empty() || !(item < list.back())) {
        list.push_back(std::forward<U>(item));
    } else if (!(list.front() < item)) {
        list.insert(list.begin(), std::forward<U>(item));
    } else {
        list.insert(std::lower_bound(list.begin(), list.end(), item), std::forward<U>(item));
    }
}

template <class T, class A, class Eq>
bool CollectionExtensions::AddDistinct(std::vector<T, A>& list, const T& value, Eq equal) {
    for (const T& existing : list) {
        if (equal(existing, value)) {
            return false;
        }
    }
    list.push_back(value);
    return true;
}

template <class T, class A, std::ranges::input_range R, class Eq>
bool CollectionExtensions::AddRangeDistinct(std::vector<T, A>& list, R&& values, Eq equal) {
    bool all = true;
    for (const auto& value : values) {
        all = AddDistinct(list, static_cast<const T&>(value), equal) && all;
    }
    return all;
}

template <std::ranges::input_range R, class V, class Eq>
bool CollectionExtensions::ContainsValue(R&& source, const V& value, Eq equal) {
    for (const auto& element : source) {
        if (equal(element, value)) {
            return true;
        }
    }
    return false;
}

template <std::ranges::random_access_range R, class V>
int CollectionExtensions::IndexOf(R&& list, const V& elementToFind) {
    const auto count = static_cast<int>(std::ranges::distance(list));
    auto first = std::ranges::begin(list);
    for (int i = 0; i < count; ++i) {
        if (first[i] == elementToFind) {
            return i;
        }
    }
    return -1;
}

template <std::ranges::input_range R>
bool CollectionExtensions::ValidIndex(R&& source, int index) {
    if (index < 0) {
        return false;
    }
    if constexpr (std::ranges::sized_range<R>) {
        return static_cast<std::size_t>(index) < std::ranges::size(source);
    } else {
        std::size_t count = 0;
        for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it) {
            ++count;
        }
        return static_cast<std::size_t>(index) < count;
    }
}

template <std::ranges::sized_range R>
int CollectionExtensions::ClampIndex(R&& list, int index) {
    const auto count = static_cast<int>(std::ranges::size(list));
    if (index < 0) {
        return 0;
    }
    return index > count - 1 ? count - 1 : index;
}

template <class T, class A>
std::vector<T, A> CollectionExtensions::Clone(const std::vector<T, A>& listToClone) {
    std::vector<T, A> result;
    result.reserve(listToClone.size());
    for (const T& element : listToClone) {
        if constexpr (requires { T(element->Clone()); }) {
            result.push_back(T(element->Clone()));
        } else if constexpr (requires { T(element.Clone()); }) {
            result.push_back(T(element.Clone()));
        } else {
            result.push_back(element);
        }
    }
    return result;
}

namespace Detail {

// The sequence Combine returns: the elements of each collection in turn,
// read through pointers to the collections. Its iterators point into the
// sequence, which must outlive them (as in a range-for over it).
template <class C, std::size_t N>
class CombinedCollections {
public:
    using Inner = decltype(std::begin(std::declval<C&>()));

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::remove_cvref_t<decltype(*std::declval<Inner>())>;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(*std::declval<Inner>());

        Iterator() = default;
        explicit Iterator(const std::array<C*, N>* collections) : _collections(collections), _index(0) {
            _current = std::begin(*(*_collections)[0]);
            SkipFinished();
        }
        reference operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            SkipFinished();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._index >= N; }

    private:
        // Moves on to the next collection with elements left, or past the last.
        void SkipFinished() {
            while (_index < N && _current == std::end(*(*_collections)[_index])) {
                if (++_index < N) {
                    _current = std::begin(*(*_collections)[_index]);
                }
            }
        }

        const std::array<C*, N>* _collections = nullptr;
        std::size_t _index = N;
        Inner _current{};
    };

    explicit CombinedCollections(std::array<C*, N> collections) : _collections(collections) {}
    Iterator begin() const { return Iterator(&_collections); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::array<C*, N> _collections;
};

} // namespace Detail

template <std::ranges::input_range First, std::ranges::input_range... Rest>
auto CollectionExtensions::Combine(First& first, Rest&... rest) {
    static_assert((std::is_same_v<std::remove_cv_t<First>, std::remove_cv_t<Rest>> && ...),
                  "Combine takes collections of one type");
    using Collection = std::conditional_t<(std::is_const_v<First> || ... || std::is_const_v<Rest>), const First, First>;
    return Detail::CombinedCollections<Collection, 1 + sizeof...(Rest)>({&first, &rest...});
}

template <std::ranges::input_range R, class Pred>
bool CollectionExtensions::TryFirst(R&& source, Pred predicate, ElementOf<R>& result) {
    for (auto&& element : source) {
        if (predicate(element)) {
            result = element;
            return true;
        }
    }
    result = ElementOf<R>{};
    return false;
}

template <class T, class A, std::ranges::input_range R>
int CollectionExtensions::RemoveAll(std::vector<T, A>& self, R&& itemsToRemove) {
    int removed = 0;
    for (const auto& item : itemsToRemove) {
        const auto it = std::find(self.begin(), self.end(), item);
        if (it != self.end()) {
            self.erase(it);
            ++removed;
        }
    }
    return removed;
}

template <class Map, class K, class V>
Map CollectionExtensions::ToDictionary(const std::vector<std::pair<K, V>>& keyValueList) {
    Map result;
    if constexpr (requires { result.reserve(keyValueList.size()); }) {
        result.reserve(keyValueList.size());
    }
    for (const auto& [key, value] : keyValueList) {
        if (!result.emplace(key, value).second) {
            std::string message = "An item with the same key has already been added. Key: ";
            AppendText(message, key);
            throw Engine::ArgumentError(std::move(message));
        }
    }
    return result;
}

template <class Map>
auto CollectionExtensions::ToKeyValueList(const Map& dictionary) {
    using Key = std::remove_const_t<typename Map::key_type>;
    std::vector<std::pair<Key, typename Map::mapped_type>> result;
    result.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) {
        result.emplace_back(key, value);
    }
    return result;
}

template <class Map, class K>
auto& CollectionExtensions::GetOrCreate(Map& dictionary, const K& key) {
    return dictionary.try_emplace(key).first->second;
}

template <class Map, class K, class V>
bool CollectionExtensions::TryGetValueNotNull(const Map& dictionary, const K& key, V& result) {
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        result = V{};
        return false;
    }
    result = it->second;
    return !IsNull(it->second);
}

template <class Map, class K>
bool CollectionExtensions::TryGetValueNotNullOrEmpty(const Map& dictionary, const K& key, std::string& result) {
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        result.clear();
        return false;
    }
    if constexpr (requires { it->second.has_value(); }) {
        result = it->second.value_or(std::string());
    } else {
        result = it->second;
    }
    return !result.empty();
}

template <class Map, class Pred>
void CollectionExtensions::RemoveWhere(Map& dictionary, Pred predicate) {
    std::vector<typename Map::key_type> matches;
    for (const auto& entry : dictionary) {
        if (predicate(entry)) {
            matches.push_back(entry.first);
        }
    }
    for (const auto& key : matches) {
        dictionary.erase(key);
    }
}

template <class T>
void CollectionExtensions::AppendText(std::string& out, const T& value) {
    if constexpr (requires {
                      value.first;
                      value.second;
                  }) {
        out += '[';
        AppendText(out, value.first);
        out += ", ";
        AppendText(out, value.second);
        out += ']';
    } else if constexpr (requires { value->ToString(); }) {
        // Before the number forms: a pointer would otherwise pass as a bool.
        if (value != nullptr) {
            out += value->ToString();
        }
    } else if constexpr (std::is_constructible_v<Engine::FormatArg, const T&>) {
        Engine::FormatValue(out, Engine::FormatArg(value), {});
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else {
        static_assert(sizeof(T) == 0, "element has no text form");
    }
}

template <std::ranges::input_range R>
std::string CollectionExtensions::ToReadableString(R&& items) {
    std::string out;
    if constexpr (std::ranges::sized_range<R>) {
        out += '(';
        Engine::FormatValue(out, Engine::FormatArg(static_cast<long long>(std::ranges::size(items))), {});
        out += ": {";
    } else {
        out += "({";
    }
    bool first = true;
    for (const auto& element : items) {
        if (!first) {
            out += ", ";
        }
        first = false;
        AppendText(out, element);
    }
    out += "})";
    return out;
}

} // namespace Vellgate::Core::Util

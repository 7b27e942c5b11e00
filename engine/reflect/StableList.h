/*
 * Gives each element its own heap allocation and keeps only the owning pointers in a vector, so
 * growth moves pointers while the elements stay put. Elements enter through emplace_back, which
 * push_back also uses, and the iterators walk the pointer vector but dereference twice, so callers
 * see elements and not slots. References to elements survive an append, but iterators do not once
 * the vector reallocates, because they wrap vector iterators.
 */
#pragma once
// A list whose elements never move once added (others keep references to
// them) and that costs nothing while empty: a type has five such lists,
// most of them empty, and thousands of types are registered, so a deque
// setting aside a block for each at once cost megabytes. Elements are
// added at the back only.

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class StableList {
    using Slots = std::vector<std::unique_ptr<T>>;

public:
    // Slot is the vector's own iterator and Element is T or const T. Element is needed separately
    // because a const unique_ptr still gives access to a mutable T.
    template <class Slot, class Element>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Iterator() = default;
        explicit Iterator(Slot slot) : _slot(slot) {}
        reference operator*() const { return **_slot; }
        pointer operator->() const { return _slot->get(); }
        reference operator[](difference_type n) const { return *_slot[n]; }
        Iterator& operator++() {
            ++_slot;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++_slot;
            return old;
        }
        Iterator& operator--() {
            --_slot;
            return *this;
        }
        Iterator operator--(int) {
            Iterator old = *this;
            --_slot;
            return old;
        }
        Iterator& operator+=(difference_type n) {
            _slot += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            _slot -= n;
            return *this;
        }
        // The iterator is taken by value, so the += changes a copy and the caller's iterator stays
        // where it was.
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a._slot - b._slot; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._slot == b._slot; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a._slot <=> b._slot; }

    private:
        Slot _slot{};
    };
    using iterator = Iterator<typename Slots::iterator, T>;
    using const_iterator = Iterator<typename Slots::const_iterator, const T>;

    template <class... Args>
    T& emplace_back(Args&&... args) {
        // The element is fully built before the vector grows, so the arguments may refer to an
        // element already in the list, and a throwing constructor leaves the list unchanged.
        _slots.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *_slots.back();
    }
    void push_back(T value) { emplace_back(std::move(value)); }

    bool empty() const noexcept { return _slots.empty(); }
    std::size_t size() const noexcept { return _slots.size(); }
    // Not range-checked, unlike at: i must be below size().
    T& operator[](std::size_t i) { return *_slots[i]; }
    const T& operator[](std::size_t i) const { return *_slots[i]; }
    const T& at(std::size_t i) const {
        if (i >= _slots.size()) throw std::out_of_range("StableList::at");
        return *_slots[i];
    }
    // The list must not be empty.
    T& back() { return *_slots.back(); }
    const T& back() const { return *_slots.back(); }

    iterator begin() { return iterator(_slots.begin()); }
    iterator end() { return iterator(_slots.end()); }
    const_iterator begin() const { return const_iterator(_slots.cbegin()); }
    const_iterator end() const { return const_iterator(_slots.cend()); }

private:
    Slots _slots;
};

} // namespace Engine

#pragma once
// Element-wise equality of two optional arrays, used to compare digests.
// An absent array (null pointer / empty optional) equals only another absent
// one; two empty arrays are equal. The loop stops at the first difference, so
// its running time is not constant: digests here guard against accidental
// corruption and casual edits, not against a timing oracle.

#include <cstddef>
#include <span>
#include <vector>

namespace Vellgate::Core::Streams {

class ArrayUtil {
public:
    template <class T>
    static bool ArraysAreEqual(const std::vector<T>* a, const std::vector<T>* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return ArraysAreEqual(std::span<const T>(*a), std::span<const T>(*b));
    }

    template <class T>
    static bool ArraysAreEqual(std::span<const T> a, std::span<const T> b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) return false;
        }
        return true;
    }
};

} // namespace Vellgate::Core::Streams

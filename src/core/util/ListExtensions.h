#pragma once
// Sorting and lexicographic permutations of lists.
//
// NextPermutation differs from std::next_permutation on purpose: a list that
// already holds the last permutation is left as it is (not reset to the
// first) and false is returned, so a loop over every permutation ends with
// the last one still in place. Repeated elements give no repeated
// permutations.

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

namespace Vellgate::Core::Util {

class ListExtensions {
public:
    // Unstable, like the sort it stands for.
    template <std::ranges::random_access_range R, class Less = std::less<>>
    static void Sort(R&& list, Less less = {}) {
        std::sort(std::ranges::begin(list), std::ranges::end(list), less);
    }

    // Sorts ascending: the first permutation in lexicographic order.
    template <std::ranges::random_access_range R, class Less = std::less<>>
    static void FirstPermutation(R&& list, Less less = {}) {
        Sort(list, less);
    }

    template <std::ranges::random_access_range R, class Less = std::less<>>
    static bool NextPermutation(R&& list, Less less = {});
};

template <std::ranges::random_access_range R, class Less>
bool ListExtensions::NextPermutation(R&& list, Less less) {
    auto first = std::ranges::begin(list);
    const auto count = static_cast<long long>(std::ranges::distance(list));
    long long i = count - 2;
    while (i >= 0 && !less(first[i], first[i + 1])) {
        --i;
    }
    if (i < 0) {
        return false;
    }
    long long j = count - 1;
    while (!less(first[i], first[j])) {
        --j;
    }
    std::ranges::iter_swap(first + i, first + j);
    std::reverse(first + i + 1, first + count);
    return true;
}

} // namespace Vellgate::Core::Util

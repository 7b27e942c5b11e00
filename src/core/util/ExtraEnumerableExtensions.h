#pragma once
// Lazy sequence helpers.
//
// SkipFirstMatching yields every element of a range except the first one the
// predicate accepts; after that match the predicate is not called again.
// Each iteration starts afresh over the source (and calls the predicate
// afresh), and nothing is allocated. The source must outlive the view.

#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>

namespace Vellgate::Core::Util {

class ExtraEnumerableExtensions {
public:
    template <std::ranges::input_range R, class Pred>
    class SkipFirstMatchingView : public std::ranges::view_base {
    public:
        using Base = std::ranges::iterator_t<R>;
        using BaseEnd = std::ranges::sentinel_t<R>;

        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = std::ranges::range_value_t<R>;
            using difference_type = std::ptrdiff_t;
            using reference = std::ranges::range_reference_t<R>;

            Iterator() = default;
            Iterator(Base current, BaseEnd end, const Pred* predicate)
                : _current(std::move(current)), _end(std::move(end)), _predicate(predicate) {
                SkipMatch();
            }
            reference operator*() const { return *_current; }
            Iterator& operator++() {
                ++_current;
                SkipMatch();
                return *this;
            }
            void operator++(int) { ++*this; }
            friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._current == it._end; }

        private:
            void SkipMatch() {
                if (!_matched && _current != _end && (*_predicate)(*_current)) {
                    _matched = true;
                    ++_current;
                }
            }

            Base _current{};
            BaseEnd _end{};
            const Pred* _predicate = nullptr;
            bool _matched = false;
        };

        SkipFirstMatchingView(R& source, Pred predicate) : _source(&source), _predicate(std::move(predicate)) {}
        Iterator begin() const {
            return Iterator(std::ranges::begin(*_source), std::ranges::end(*_source), &_predicate);
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        R* _source;
        Pred _predicate;
    };

    template <std::ranges::input_range R, class Pred>
    static SkipFirstMatchingView<R, Pred> SkipFirstMatching(R& source, Pred predicate) {
        return SkipFirstMatchingView<R, Pred>(source, std::move(predicate));
    }
};

} // namespace Vellgate::Core::Util

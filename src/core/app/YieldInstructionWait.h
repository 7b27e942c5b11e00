#pragma once
// Yields a fixed list of things, one per step, and ends after the last: a
// routine yielding it waits for each element in turn (a null element waits
// one frame). With one routine: the first step yields it, the second ends.

#include "core/app/WaitBase.h"
#include "core/app/WaitTarget.h"

#include <cstddef>
#include <vector>

namespace Vellgate::Core::App {

class YieldInstructionWait final : public WaitBase {
public:
    explicit YieldInstructionWait(std::vector<WaitTarget> items) : _items(std::move(items)) {}

    bool MoveNext() override;
    Engine::YieldValue Current() const override;

private:
    std::vector<WaitTarget> _items;
    std::size_t _next = 0; // the element the next step yields
};

} // namespace Vellgate::Core::App

#pragma once
// The steps that turn a pointer to one registered type into a pointer to
// one of its bases or interfaces (each step a static_cast generated at
// registration, so pointer adjustment under multiple inheritance is right).
// Empty for the same type.

#include <vector>

namespace Engine {

using UpcastFn = void* (*)(void*);

class UpcastPath {
public:
    void Append(UpcastFn step) { _steps.push_back(step); }
    void AppendAll(const UpcastPath& rest) { _steps.insert(_steps.end(), rest._steps.begin(), rest._steps.end()); }
    bool empty() const noexcept { return _steps.empty(); }
    void* Apply(void* object) const noexcept {
        for (UpcastFn step : _steps)
            object = step(object);
        return object;
    }

private:
    std::vector<UpcastFn> _steps;
};

} // namespace Engine

#pragma once
// Where views and transitions find the common services (text, UI system,
// status bar, ...) without being made by the container: the composition
// root installs a source over its service locator; ViewService<T> asks it
// once, on first use, and keeps the answer.
//
// Fails: a request before a source is installed throws
// InvalidOperationError "No view service source is installed."; what the
// source throws reaches the caller.

#include "engine/reflect/TypeRegistry.h"

#include <functional>
#include <memory>

namespace Vellgate::UI::Core {

class ViewServices {
public:
    using Source = std::function<std::shared_ptr<void>(const Engine::TypeInfo&)>;

    static void SetSource(Source source);
    static bool installed();
    // Changes whenever a source is installed or dropped, so holders made
    // under another source ask again.
    static int generation();
    static std::shared_ptr<void> Get(const Engine::TypeInfo& type);
    template <class T>
    static std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(Engine::TypeRegistry::Default().Get<T>()));
    }
    // Tests only: drops the source.
    static void ResetForTests();
};

// A lazily resolved service, kept once found.
template <class T>
class ViewService {
public:
    T& get() {
        if (!_value || _generation != ViewServices::generation()) {
            _value = ViewServices::Get<T>();
            _generation = ViewServices::generation();
        }
        return *_value;
    }
    T* operator->() { return &get(); }
    bool resolved() const { return static_cast<bool>(_value); }
    void Reset() { _value.reset(); }

private:
    std::shared_ptr<T> _value;
    int _generation = 0;
};

} // namespace Vellgate::UI::Core

#pragma once
// Lazy access to a service: a function without parameters that returns it.
// The registry derives a provider type for every type it sees, so the
// container can tell from a parameter of type Provider<IFoo> that the
// consumer wants a provider of IFoo (TypeInfo::providedType()).

#include <functional>
#include <memory>

namespace Engine {

template <class T>
using Provider = std::function<std::shared_ptr<T>()>;

} // namespace Engine

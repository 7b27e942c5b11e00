#pragma once
// Marks a constructor or method parameter that declares a default value, in
// the type list of TypeBuilder::Constructor and ::Method. C++ keeps default
// arguments out of the type system, so the registry is told: the parameter
// is a T, and its default is the entry of Engine::Defaults with its name, or
// T{} when Defaults has none. The invoked function receives a plain T.

namespace Engine {

template <class T>
struct Optional {
    using type = T;
};

} // namespace Engine

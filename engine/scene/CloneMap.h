#pragma once
// Given to OnCloned after Instantiate: maps an object of the original tree
// to its counterpart in the copy, so a component whose fields point into its
// own tree can point into the copy instead. Objects outside the original
// tree map to themselves.

#include <utility>
#include <vector>

namespace Engine {

class Object;

class CloneMap {
public:
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(MapObject(original));
    }
    Object* MapObject(Object* original) const;

    void Add(const Object* original, Object* copy);
    void Seal();

private:
    std::vector<std::pair<const Object*, Object*>> _pairs;
};

} // namespace Engine

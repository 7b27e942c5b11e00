#pragma once
// The base of every per-feature save wrapper: a thin view over one record
// of the user-data tree. The wrapper starts on a default record of its own,
// so it is usable before any load; LoadData points it at the record in the
// loaded tree (changes made before are dropped with the default record's
// role). Accessors read and write the record in place and hand collections
// out by reference; wrappers never save: a later ISaveGame::Save writes
// what the features changed.
//
// The loaded record must outlive the wrapper or the next LoadData; the save
// game owns both, so that holds for the life of the application.

namespace Vellgate::Persistence {

template <class T>
class ChangeableData {
public:
    using Record = T;

    ChangeableData() = default;
    virtual ~ChangeableData() = default;
    ChangeableData(const ChangeableData&) = delete;
    ChangeableData& operator=(const ChangeableData&) = delete;

    void LoadData(T& data) { _data = &data; }
    // The record the wrapper works on.
    const T& record() const { return *_data; }

protected:
    T _default{};
    T* _data = &_default;
};

} // namespace Vellgate::Persistence

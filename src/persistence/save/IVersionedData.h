#pragma once
// A root record of a save file that reports the format version it holds.
// Each such record type also declares its current version as the
// class-level constant currentDataVersion, registered as a static field of
// that name, which the migration registry looks up.

namespace Vellgate::Persistence::Save {

class IVersionedData {
public:
    virtual ~IVersionedData() = default;
    virtual int dataVersion() const = 0;
};

} // namespace Vellgate::Persistence::Save

#pragma once
// The built-in integrity keys of the save files: the 64-byte salt under
// which each user-data format version was written, and the salt of the
// device-data file (the same bytes as the newest user-data salt). Every
// stored file is verified against them, so the values never change; they
// live with the game's other built-in keys (core/util/BuiltInKeys) and are
// never logged or shown.
// Version 0 of both files was written under no salt.

#include "core/util/BuiltInKeys.h"

namespace Vellgate::Persistence::Save {

class SaveSalts {
public:
    static constexpr std::size_t Length = Core::Util::BuiltInKeys::SaveSaltLength;
    using Salt = Core::Util::BuiltInKeys::SaveSalt;

    // version 1 to 6; ArgumentOutOfRangeError "version" otherwise.
    static const Salt& UserData(int version);
    static const Salt& DeviceData() { return UserData(6); }
};

} // namespace Vellgate::Persistence::Save

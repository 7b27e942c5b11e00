#pragma once
// The game's built-in keys, all in this one settings source: the salt of
// the analytics user id, the event analytics SDK's API key, the integrity
// salts of the save files and the store's public receipt key. Each
// value is fixed for the life of the game: changing the analytics salt
// changes every user id derived from it, changing a save salt makes every
// file of that format version unreadable. Never log, show or store them.

#include <array>
#include <cstdint>
#include <string_view>

namespace Vellgate::Core::Util {

class BuiltInKeys {
public:
    static constexpr std::size_t SaveSaltLength = 64;
    using SaveSalt = std::array<std::uint8_t, SaveSaltLength>;

    // Appended to the advertising identifier before hashing.
    static std::string_view AnalyticsSalt();
    // The event analytics SDK's API key: 20 upper-case letters and digits.
    static std::string_view EventSdkApiKey();
    // The store's public key (Ed25519, PEM text) its receipts are signed
    // under; a store given on the command line brings its own.
    static std::string_view StorePublicKey();
    // The salt user-data format `version` (1 to 6) was written under;
    // ArgumentOutOfRangeError "version" otherwise.
    static const SaveSalt& UserDataSalt(int version);
};

} // namespace Vellgate::Core::Util

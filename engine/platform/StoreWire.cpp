/*
 * Turns records into lines of text and back. Writing escapes each kind, key and value, so a blank,
 * an equals sign or a line break in the output can only be a separator. Reading relies on that: it
 * splits on those characters first and decodes the pieces afterwards, and one bad piece makes the
 * whole read answer nothing.
 */
#include "engine/platform/StoreWire.h"

namespace Engine {

namespace {

bool Plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Escapes byte by byte, so UTF-8 text needs no special care: a no-break space, bytes C2 A0,
// becomes "%C2%A0". The unsigned cast keeps bytes above 127 from giving a negative index into Hex.
void Encode(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Plain(c)) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!Plain(static_cast<unsigned char>(text[i]))) return std::nullopt;
            out += text[i];
            continue;
        }
        // Both hex digits must exist: "%4" has size 2, and 0 + 2 >= 2 refuses it, while "%41"
        // passes and gives 4 * 16 + 1 = 65, "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // The bound counts decoded bytes, so a three-character escape counts as one.
    if (out.size() > StoreWire::MaxValueBytes) return std::nullopt;
    return out;
}

std::optional<StoreRecord> ReadLine(std::string_view line) {
    StoreRecord record;
    std::size_t start = 0;
    bool first = true;
    // Runs with start equal to the size too, so a trailing blank yields an empty last part, which
    // is refused for having no equals sign. An empty line fails in the same way for want of a
    // kind.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view part = line.substr(start, end - start);
        if (first) {
            if (part.empty()) return std::nullopt;
            auto kind = Decode(part);
            if (!kind) return std::nullopt;
            record.kind = std::move(*kind);
            first = false;
        } else {
            // Splits at the first equals sign; a second one lands in the value, where Decode
            // refuses it unescaped. An empty value is accepted, an empty key is not.
            const std::size_t equals = part.find('=');
            if (equals == std::string_view::npos || equals == 0) return std::nullopt;
            auto key = Decode(part.substr(0, equals));
            auto value = Decode(part.substr(equals + 1));
            if (!key || !value || record.fields.size() >= StoreWire::MaxFields) return std::nullopt;
            record.fields.emplace_back(std::move(*key), std::move(*value));
        }
        if (end == line.size()) break;
        start = end + 1;
    }
    return record;
}

} // namespace

std::string StoreRecord::Get(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

bool StoreRecord::Has(std::string_view key) const {
    for (const auto& field : fields)
        if (field.first == key) return true;
    return false;
}

// Appends without looking for the key, so after setting a key twice Get still returns the first
// value.
StoreRecord& StoreRecord::Set(std::string key, std::string value) {
    fields.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string StoreWire::Write(const std::vector<StoreRecord>& records) {
    std::string out;
    for (const StoreRecord& record : records) {
        Encode(out, record.kind);
        for (const auto& [key, value] : record.fields) {
            out += ' ';
            Encode(out, key);
            out += '=';
            Encode(out, value);
        }
        out += '\n';
    }
    return out;
}

// The last line may lack its line break, and empty text gives an empty list rather than nothing.
std::optional<std::vector<StoreRecord>> StoreWire::Read(std::string_view text) {
    std::vector<StoreRecord> records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (records.size() >= MaxRecords) return std::nullopt;
        auto record = ReadLine(text.substr(start, end - start));
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
        start = end + 1;
    }
    return records;
}

} // namespace Engine

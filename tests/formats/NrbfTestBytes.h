// Builds object-graph files byte by byte, so tests can state a file exactly as the format lays it
// out, independent of our writer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace nrbf_test {

// Record kinds, spelled out here rather than taken from the reader's own table.
enum : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kNullMultiple256 = 13,
    kNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};
// Binary types and primitive types.
enum : std::uint8_t {
    kBtPrimitive = 0,
    kBtString = 1,
    kBtObject = 2,
    kBtSystemClass = 3,
    kBtClass = 4,
    kBtPrimitiveArray = 7
};
enum : std::uint8_t {
    kPtBoolean = 1,
    kPtByte = 2,
    kPtDouble = 6,
    kPtInt16 = 7,
    kPtInt32 = 8,
    kPtInt64 = 9,
    kPtSingle = 11
};

// Appends to one string and does no checking, so broken files are as easy to write as valid ones.
// Calls chain by returning a reference to the same object; on a temporary, that reference and
// data() last only until the end of the statement.
class Bytes {
public:
    Bytes& u8(std::uint8_t v) {
        s_.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& i16(std::int16_t v) { return le(static_cast<std::uint16_t>(v), 2); }
    Bytes& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    Bytes& i64(std::int64_t v) { return le(static_cast<std::uint64_t>(v), 8); }
    Bytes& f32(float f) {
        std::uint32_t bits = 0;
        // Copies the bit pattern, not the number: 0.5f is 3F000000 and is stored as 00 00 00 3F.
        std::memcpy(&bits, &f, 4);
        return le(bits, 4);
    }
    Bytes& f64(double d) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, 8);
        return le(bits, 8);
    }
    // A length-prefixed string.
    Bytes& str(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
        // becomes AC 02. Empty text still gets one zero byte. The length counts bytes, not
        // characters.
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        s_.append(text);
        return *this;
    }
    // Adds no length, so a test can announce 50 bytes and supply five.
    Bytes& raw(std::string_view bytes) {
        s_.append(bytes);
        return *this;
    }
    // Seventeen bytes, ending in version 1.0 as two integers.
    Bytes& header(std::int32_t rootId) { return u8(kHeader).i32(rootId).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name) {
        return u8(kLibrary).i32(id).str(name);
    }
    Bytes& end() { return u8(kMessageEnd); }

    const std::string& data() const { return s_; }
    std::size_t size() const { return s_.size(); }

private:
    Bytes& le(std::uint64_t v, int n) {
        // Shifting makes the order independent of the host: -30 as an i32 becomes E2 FF FF FF.
        for (int k = 0; k < n; ++k) u8(static_cast<std::uint8_t>(v >> (8 * k)));
        return *this;
    }
    std::string s_;
};

}  // namespace nrbf_test

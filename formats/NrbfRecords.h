// The record kinds of the binary object-graph format and the little helpers its reader and writer
// share. Internal to formats/.
#pragma once

#include <cstdint>
#include <string_view>

#include "formats/Nrbf.h"

namespace formats::nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Bytes a primitive takes in the file; 0 for the kinds we neither read nor write (Char and Decimal
// have variable length and no use in our files; Null and String are not value types).
inline int PrimitiveSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        default:
            return 0;
    }
}

inline bool IsReal(NrbfPrimitive p) {
    return p == NrbfPrimitive::Single || p == NrbfPrimitive::Double;
}

}  // namespace formats::nrbf

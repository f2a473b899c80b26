// The bounded reader: every count and length is checked against the limits and against the bytes
// that are left before anything is allocated, so a damaged or hostile file ends in an error
// message, never in a read past the end or a huge allocation.
#include <cstring>
#include <unordered_map>

#include "formats/Nrbf.h"
#include "formats/NrbfRecords.h"

namespace formats {

namespace {

using nrbf::Record;

// The lead byte gives the number of further bytes and the top bits, and each further byte adds six
// bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9. An empty string is valid.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so with 2 left and extra = 2 the sequence is cut
        // off.
        if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs 1, 2 or 3 further bytes; anything below it is an
        // overlong form. C0 80 decodes to 0, under 0x80, and is refused. Surrogates and values
        // above 0x10FFFF are refused as well.
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Makes one pass over one input. The Read methods move pos_ forward and return false on failure,
// and callers hand that false up, so the first failure ends the parse. Nesting runs from
// ReadObject through ReadClass or ReadArray to ReadSlot and back. The limits and the input bytes
// must outlive the parser.
class Parser {
public:
    Parser(std::string_view in, const NrbfLimits& limits) : in_(in), limits_(limits) {}

    // References are checked last because one may point at an object that comes later in the file.
    // The graph is moved out at the end, so a parser is good for one run.
    std::optional<NrbfGraph> Run() {
        if (in_.size() > limits_.maxBytes) {
            Fail("file of " + std::to_string(in_.size()) + " bytes is larger than allowed");
            return std::nullopt;
        }
        if (!ReadHeader() || !ReadTopLevel() || !CheckReferences()) return std::nullopt;
        return std::move(graph_);
    }

    std::string error;

private:
    bool Fail(const std::string& what) {
        if (error.empty()) error = what + " at byte " + std::to_string(pos_);
        return false;
    }

    // pos_ moves only over bytes that Need has confirmed, so it stays at or below in_.size() and
    // this subtraction cannot wrap.
    std::size_t Left() const { return in_.size() - pos_; }

    bool Need(std::size_t n, const char* what) {
        if (Left() < n) return Fail(std::string("file ends inside ") + what);
        return true;
    }

    bool ReadU8(std::uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = static_cast<std::uint8_t>(in_[pos_++]);
        return true;
    }

    // Callers must first call Need for `size` bytes, at most 8. The first byte is the lowest: 2C
    // 01 00 00 gives 0x2C + 0x100 = 300. The step through unsigned char stops bytes from 0x80 up
    // from sign-extending over the higher ones.
    std::uint64_t TakeLittleEndian(int size) {
        std::uint64_t v = 0;
        for (int k = 0; k < size; ++k) {
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + k])) << (8 * k);
        }
        pos_ += static_cast<std::size_t>(size);
        return v;
    }

    bool ReadI32(std::int32_t& v, const char* what) {
        if (!Need(4, what)) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeLittleEndian(4)));
        return true;
    }

    // A count that must lie in 0..maximum.
    bool ReadCount(std::int32_t& v, std::int32_t maximum, const char* what) {
        if (!ReadI32(v, what)) return false;
        if (v < 0 || v > maximum) {
            return Fail(std::string(what) + " of " + std::to_string(v) + " is out of range");
        }
        return true;
    }

    // A length-prefixed string: a 7-bit encoded length of at most five bytes, then UTF-8.
    bool ReadString(std::string& s, const char* what) {
        std::uint32_t length = 0;
        // Each byte gives seven bits, lowest first, and its top bit says that another follows: AC
        // 02 is 0x2C + (2 << 7) = 300. The fifth byte, at shift 28, may be at most 7, which keeps
        // the length within 31 bits and ends the loop there at the latest.
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!ReadU8(b, what)) return false;
            if (shift == 28 && (b & 0xF8) != 0) return Fail(std::string("bad length of ") + what);
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > limits_.maxStringBytes) {
            return Fail(std::string(what) + " of " + std::to_string(length) +
                        " bytes is longer than allowed");
        }
        if (!Need(length, what)) return false;
        const std::string_view bytes = in_.substr(pos_, length);
        if (!IsValidUtf8(bytes)) return Fail(std::string(what) + " is not valid UTF-8");
        s.assign(bytes);
        pos_ += length;
        return true;
    }

    // Refusing a size of 0 here is what lets ReadPrimitive and the division in ReadArray rely on a
    // size above zero, so a type read from the file has to come through this method.
    bool ReadPrimitiveType(NrbfPrimitive& p, const char* what) {
        std::uint8_t b = 0;
        if (!ReadU8(b, what)) return false;
        p = static_cast<NrbfPrimitive>(b);
        if (nrbf::PrimitiveSize(p) == 0) {
            return Fail("unsupported primitive type " + std::to_string(b) + " in " + what);
        }
        return true;
    }

    bool ReadPrimitive(NrbfPrimitive p, NrbfValue& v) {
        const int size = nrbf::PrimitiveSize(p);
        if (!Need(static_cast<std::size_t>(size), "a primitive value")) return false;
        const std::uint64_t raw = TakeLittleEndian(size);
        switch (p) {
            case NrbfPrimitive::Boolean:
                if (raw > 1) return Fail("Boolean value " + std::to_string(raw));
                v = NrbfValue::Bool(raw != 0);
                return true;
            case NrbfPrimitive::Single: {
                const auto bits = static_cast<std::uint32_t>(raw);
                float f = 0;
                std::memcpy(&f, &bits, sizeof f);
                v = NrbfValue::Real(p, f);
                return true;
            }
            case NrbfPrimitive::Double: {
                double d = 0;
                std::memcpy(&d, &raw, sizeof d);
                v = NrbfValue::Real(p, d);
                return true;
            }
            // The signed kinds are narrowed to their own width first, so that the sign carries
            // into the 64-bit field: an SByte of FF becomes -1, where the raw value would give
            // 255.
            case NrbfPrimitive::SByte:
                v = NrbfValue::Integer(p, static_cast<std::int8_t>(raw));
                return true;
            case NrbfPrimitive::Int16:
                v = NrbfValue::Integer(p, static_cast<std::int16_t>(raw));
                return true;
            case NrbfPrimitive::Int32:
                v = NrbfValue::Integer(p, static_cast<std::int32_t>(raw));
                return true;
            default:  // unsigned kinds, Int64, TimeSpan, DateTime: the bits as they are
                v = NrbfValue::Integer(p, static_cast<std::int64_t>(raw));
                return true;
        }
    }

    // Keeps values_ at or below maxValues, so the subtraction cannot wrap. With the default of
    // 262144 and 262000 counted, 144 more are accepted and 145 refused. Call it before sizing a
    // value list, so that the limit applies before the memory is taken.
    bool CountValues(std::size_t n) {
        if (n > limits_.maxValues - values_) return Fail("too many values in the file");
        values_ += n;
        return true;
    }

    bool AddObject(NrbfObject object) {
        if (graph_.Objects().size() >= limits_.maxObjects) return Fail("too many objects");
        const NrbfId id = object.id;
        if (!graph_.Add(std::move(object)))
            return Fail("object id " + std::to_string(id) + " used twice");
        return true;
    }

    bool ReadHeader() {
        std::uint8_t kind = 0;
        if (!ReadU8(kind, "the header")) return false;
        if (kind != static_cast<std::uint8_t>(Record::SerializedStreamHeader)) {
            return Fail("not a serialized object graph");
        }
        std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
        if (!ReadI32(rootId, "the header") || !ReadI32(headerId, "the header") ||
            !ReadI32(major, "the header") || !ReadI32(minor, "the header")) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Fail("format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        graph_.rootId = rootId;
        return true;
    }

    // Library ids have a map of their own and are not compared with object ids. A library must be
    // defined before a class record or member type names it, because ReadLibraryId looks it up on
    // the spot.
    bool ReadLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!ReadI32(id, "a library record") || !ReadString(name, "a library name")) return false;
        if (!libraries_.emplace(id, std::move(name)).second) {
            return Fail("library id " + std::to_string(id) + " used twice");
        }
        return true;
    }

    bool ReadLibraryId(std::string& name) {
        std::int32_t id = 0;
        if (!ReadI32(id, "a library id")) return false;
        const auto it = libraries_.find(id);
        if (it == libraries_.end()) return Fail("unknown library id " + std::to_string(id));
        name = it->second;
        return true;
    }

    // The extra information a binary type carries.
    bool ReadTypeInfo(NrbfType& t) {
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                return ReadPrimitiveType(t.primitive, "a member type");
            case NrbfBinaryType::SystemClass:
                return ReadString(t.className, "a class name");
            case NrbfBinaryType::Class:
                return ReadString(t.className, "a class name") && ReadLibraryId(t.library);
            default:
                return true;
        }
    }

    bool ReadBinaryType(NrbfType& t) {
        std::uint8_t b = 0;
        if (!ReadU8(b, "a member type")) return false;
        if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            return Fail("unknown member type " + std::to_string(b));
        }
        t.binaryType = static_cast<NrbfBinaryType>(b);
        return true;
    }

    // The name, members, member types and library of a class record that carries them.
    bool ReadClassInfo(Record kind, std::shared_ptr<const NrbfClassInfo>& shared) {
        auto info = std::make_shared<NrbfClassInfo>();
        std::int32_t count = 0;
        if (!ReadString(info->name, "a class name") ||
            !ReadCount(count, limits_.maxMembers, "member count")) {
            return false;
        }
        info->members.resize(static_cast<std::size_t>(count));
        for (NrbfMember& m : info->members) {
            if (!ReadString(m.name, "a member name")) return false;
        }
        info->hasTypes = kind == Record::SystemClassWithMembersAndTypes ||
                         kind == Record::ClassWithMembersAndTypes;
        if (info->hasTypes) {
            // The file lists the type bytes of all members first and their extra information after
            // that, so the two loops cannot be merged. An Int32 member followed by a String member
            // gives the bytes 0, 1 and then 8.
            for (NrbfMember& m : info->members) {
                if (!ReadBinaryType(m.type)) return false;
            }
            for (NrbfMember& m : info->members) {
                if (!ReadTypeInfo(m.type)) return false;
            }
        }
        if (kind == Record::ClassWithMembers || kind == Record::ClassWithMembersAndTypes) {
            if (!ReadLibraryId(info->library)) return false;
        }
        // Asked before any value of the object is read. System classes come with an empty library
        // name. Records that reuse metadata are not asked about again, since their class passed
        // here when it was first read.
        if (limits_.acceptClass && !limits_.acceptClass(info->name, info->library)) {
            return Fail("unexpected class " + info->name);
        }
        shared = std::move(info);
        return true;
    }

    bool ReadClass(Record kind, bool inlined, NrbfId& id) {
        std::shared_ptr<const NrbfClassInfo> shared;
        if (!ReadI32(id, "a class record")) return false;
        if (kind == Record::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!ReadI32(metadataId, "a class record")) return false;
            const auto it = metadata_.find(metadataId);
            if (it == metadata_.end()) {
                return Fail("class record refers to unknown metadata " +
                            std::to_string(metadataId));
            }
            shared = it->second;
        } else if (!ReadClassInfo(kind, shared)) {
            return false;
        }
        // Registered before the members are read, because a member may hold an inline object of
        // the same class that names this id as its metadata. Objects made by ClassWithId are
        // registered too, so later records can name their ids as well.
        metadata_[id] = shared;

        NrbfObject object;
        object.kind = NrbfObject::Kind::Class;
        object.id = id;
        object.classInfo = shared;
        object.inlineValue = inlined;
        if (!CountValues(shared->members.size())) return false;
        object.values.resize(shared->members.size());
        for (std::size_t i = 0; i < shared->members.size(); ++i) {
            const NrbfType* declared = shared->hasTypes ? &shared->members[i].type : nullptr;
            std::int32_t nulls = 0;
            if (!ReadSlot(declared, false, object.values[i], nulls)) return false;
        }
        // Added after its members, so objects nested in it come earlier in Objects(). If one of
        // them took the same id, it is this outer object that is refused.
        return AddObject(std::move(object));
    }

    bool ReadArray(Record kind, bool inlined, NrbfId& id) {
        NrbfObject object;
        object.kind = NrbfObject::Kind::Array;
        object.inlineValue = inlined;
        std::int32_t length = 0;
        if (!ReadI32(id, "an array record")) return false;
        object.id = id;
        if (kind == Record::BinaryArray) {
            std::uint8_t shape = 0;
            std::int32_t rank = 0;
            if (!ReadU8(shape, "an array record") || !ReadI32(rank, "an array record"))
                return false;
            // Only plain one-dimensional arrays with a zero lower bound have a use here.
            if (shape != 0 || rank != 1) return Fail("unsupported array shape");
            if (!ReadCount(length, limits_.maxArrayLength, "array length") ||
                !ReadBinaryType(object.elementType) || !ReadTypeInfo(object.elementType)) {
                return false;
            }
            // An element type of PrimitiveArray leaves the kind as Array, since each element is
            // then an array of its own, read as a record and not as raw bytes.
            if (object.elementType.binaryType == NrbfBinaryType::Primitive) {
                object.kind = NrbfObject::Kind::PrimitiveArray;
            }
        } else {
            if (!ReadCount(length, limits_.maxArrayLength, "array length")) return false;
            if (kind == Record::ArraySinglePrimitive) {
                object.kind = NrbfObject::Kind::PrimitiveArray;
                object.elementType.binaryType = NrbfBinaryType::Primitive;
                if (!ReadPrimitiveType(object.elementType.primitive, "an array record"))
                    return false;
            } else {
                object.elementType =
                    kind == Record::ArraySingleString ? NrbfType::String() : NrbfType::Object();
            }
        }
        const auto n = static_cast<std::size_t>(length);
        if (object.kind == NrbfObject::Kind::PrimitiveArray) {
            const auto size =
                static_cast<std::size_t>(nrbf::PrimitiveSize(object.elementType.primitive));
            // Raw elements have a fixed size, so the length can be checked before memory is taken.
            // Dividing avoids an overflow in n * size: with 4-byte elements and 4002 bytes left,
            // 1000 fit and 1001 are refused.
            if (n > Left() / size) return Fail("array is longer than the file");
        } else if (n > 0 && Left() == 0) {
            // Other arrays cannot be measured this way, because one null run of a few bytes can
            // fill many slots. At least one byte must be left; the array and value limits bound
            // the rest.
            return Fail("file ends inside an array");
        }
        if (!CountValues(n)) return false;
        object.values.resize(n);
        // A null run advances by its count, anything else by one. With n = 5 and i = 1, a run of 3
        // moves i to 4, and a run of 5 is refused because only 4 slots remain. `nulls` starts at 0
        // on each pass, so an earlier run is not counted again.
        for (std::size_t i = 0; i < n;) {
            std::int32_t nulls = 0;
            if (!ReadSlot(&object.elementType, true, object.values[i], nulls)) return false;
            if (nulls > 0) {
                if (static_cast<std::size_t>(nulls) > n - i)
                    return Fail("null run past the array's end");
                i += static_cast<std::size_t>(nulls);  // the slots are already null
            } else {
                ++i;
            }
        }
        return AddObject(std::move(object));
    }

    bool ReadStringObject(NrbfId& id) {
        NrbfObject object;
        object.kind = NrbfObject::Kind::String;
        if (!ReadI32(id, "a string record") || !ReadString(object.text, "a string")) return false;
        object.id = id;
        return AddObject(std::move(object));
    }

    // Records that make an object: class instances, strings and arrays.
    static bool IsObjectRecord(Record r) {
        switch (r) {
            case Record::ClassWithId:
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
            case Record::BinaryObjectString:
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    // `inlined`: met as a value rather than on its own, so written back the same way.
    bool ReadObject(Record r, bool inlined, NrbfId& id) {
        // Bounds the recursion and with it the stack: with maxDepth 32, the 33rd level is refused.
        // Strings count as a level too.
        if (++depth_ > limits_.maxDepth) return Fail("objects nested too deeply");
        bool ok = false;
        if (r == Record::BinaryObjectString) {
            ok = ReadStringObject(id);
        } else if (r == Record::BinaryArray || r == Record::ArraySinglePrimitive ||
                   r == Record::ArraySingleObject || r == Record::ArraySingleString) {
            ok = ReadArray(r, inlined, id);
        } else {
            ok = ReadClass(r, inlined, id);
        }
        --depth_;
        return ok;
    }

    // One member or element. Primitive slots hold the raw value; the others hold a record.
    // `nulls` is set for a run of nulls, which only arrays may hold.
    bool ReadSlot(const NrbfType* declared, bool inArray, NrbfValue& v, std::int32_t& nulls) {
        // The declared type decides only between raw bytes and a record. A raw primitive has no
        // record byte in front of it, so this test must come before `b` is read.
        if (declared && declared->binaryType == NrbfBinaryType::Primitive) {
            return ReadPrimitive(declared->primitive, v);
        }
        std::uint8_t b = 0;
        if (!ReadU8(b, "a value")) return false;
        // Libraries may be defined right before the value that needs them, so they are taken in
        // here without filling a slot.
        while (b == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
            if (!ReadLibrary() || !ReadU8(b, "a value")) return false;
        }
        const auto r = static_cast<Record>(b);
        switch (r) {
            case Record::ObjectNull:
                v = NrbfValue::Null();
                return true;
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple: {
                if (!inArray) return Fail("null run outside an array");
                if (r == Record::ObjectNullMultiple256) {
                    std::uint8_t count = 0;
                    if (!ReadU8(count, "a null run")) return false;
                    nulls = count;
                } else if (!ReadI32(nulls, "a null run")) {
                    return false;
                }
                // The caller takes a count of 0 to mean one ordinary value, so an empty run would
                // use up a slot. The 32-bit form can also hold a negative count, which is refused
                // here too.
                if (nulls < 1) return Fail("empty null run");
                v = NrbfValue::Null();
                return true;
            }
            // The target may not have been read yet, so only its id is kept until CheckReferences
            // looks it up.
            case Record::MemberReference:
                v.kind = NrbfValue::Kind::Reference;
                return ReadI32(v.id, "a reference");
            case Record::MemberPrimitiveTyped: {
                NrbfPrimitive p{};
                return ReadPrimitiveType(p, "a typed value") && ReadPrimitive(p, v);
            }
            default:
                if (!IsObjectRecord(r)) return Fail("unexpected record " + std::to_string(b));
                NrbfId id = 0;
                if (!ReadObject(r, true, id)) return false;
                // The nested object is in the graph under its own id by now, so the slot looks the
                // same whether the object was inline or separate.
                v = NrbfValue::Ref(id);
                return true;
        }
    }

    // Succeeds only after MessageEnd; a file that stops without it fails in ReadU8. Nulls,
    // references and typed values are refused at this level, as they have no slot to fill.
    bool ReadTopLevel() {
        for (;;) {
            std::uint8_t b = 0;
            if (!ReadU8(b, "the record list")) return false;
            const auto r = static_cast<Record>(b);
            if (r == Record::MessageEnd) break;
            if (r == Record::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            if (!IsObjectRecord(r)) return Fail("unexpected record " + std::to_string(b));
            NrbfId id = 0;
            if (!ReadObject(r, false, id)) return false;
        }
        if (Left() != 0) return Fail("data after the end of the graph");
        return true;
    }

    // Looks each id up without following it, so objects that refer to each other in a cycle are no
    // problem. pos_ is at the end of the input by now, so messages from here give that position
    // and not the reference's own.
    bool CheckReferences() {
        if (!graph_.Find(graph_.rootId)) {
            return Fail("root object " + std::to_string(graph_.rootId) + " is missing");
        }
        for (const NrbfObject& o : graph_.Objects()) {
            for (const NrbfValue& v : o.values) {
                if (v.IsReference() && !graph_.Find(v.id)) {
                    return Fail("reference to missing object " + std::to_string(v.id));
                }
            }
        }
        return true;
    }

    std::string_view in_;
    const NrbfLimits& limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    int depth_ = 0;
    NrbfGraph graph_;
    std::unordered_map<NrbfId, std::string> libraries_;
    std::unordered_map<NrbfId, std::shared_ptr<const NrbfClassInfo>> metadata_;
};

}  // namespace

// Each call gets a new parser, so ids and counts do not carry over from an earlier read. Success
// empties error_, which clears the message of a previous failure.
std::optional<NrbfGraph> NrbfReader::Read(std::string_view bytes) {
    Parser parser(bytes, limits_);
    std::optional<NrbfGraph> graph = parser.Run();
    error_ = graph ? std::string() : parser.error;
    return graph;
}

}  // namespace formats

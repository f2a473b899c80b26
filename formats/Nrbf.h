// The binary object-graph format of the save file (the published MS-NRBF format): an in-memory
// graph of objects, a bounded reader that accepts only what its caller allows, and a writer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace formats {

using NrbfId = std::int32_t;

// The format's own numbers; they are what the file holds.
enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a class member or an array element.
struct NrbfType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Null;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    static NrbfType Primitive(NrbfPrimitive p) { return {NrbfBinaryType::Primitive, p, {}, {}}; }
    static NrbfType PrimitiveArray(NrbfPrimitive p) {
        return {NrbfBinaryType::PrimitiveArray, p, {}, {}};
    }
    static NrbfType String() { return {NrbfBinaryType::String, NrbfPrimitive::Null, {}, {}}; }
    static NrbfType Object() { return {NrbfBinaryType::Object, NrbfPrimitive::Null, {}, {}}; }
    static NrbfType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::Null, std::move(name), {}};
    }
    static NrbfType Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitive::Null, std::move(name), std::move(library)};
    }
    bool operator==(const NrbfType&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfType type;
};

// What every object of one class shares. A system class has no library.
struct NrbfClassInfo {
    std::string name;
    std::string library;
    std::vector<NrbfMember> members;
    // False when the file gave no member types; every value then came as a record.
    bool hasTypes = true;

    int MemberIndex(std::string_view member) const;
};

// A member or element value: empty, a primitive, or a reference to another object of the graph
// (strings, arrays and class instances are objects, whether the file wrote them inline or not).
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    NrbfPrimitive type = NrbfPrimitive::Null;
    std::int64_t integer = 0;  // integer types, Boolean, TimeSpan, DateTime (UInt64 by its bits)
    double real = 0;           // Single and Double
    NrbfId id = 0;             // Reference

    static NrbfValue Null() { return {}; }
    static NrbfValue Ref(NrbfId target) {
        return {Kind::Reference, NrbfPrimitive::Null, 0, 0, target};
    }
    static NrbfValue Integer(NrbfPrimitive type, std::int64_t v) {
        return {Kind::Primitive, type, v, 0, 0};
    }
    static NrbfValue Real(NrbfPrimitive type, double v) { return {Kind::Primitive, type, 0, v, 0}; }
    static NrbfValue Bool(bool v) { return Integer(NrbfPrimitive::Boolean, v ? 1 : 0); }
    static NrbfValue Int32(std::int32_t v) { return Integer(NrbfPrimitive::Int32, v); }
    static NrbfValue Single(float v) { return Real(NrbfPrimitive::Single, v); }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool Is(NrbfPrimitive t) const { return kind == Kind::Primitive && type == t; }
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, Array };
    Kind kind = Kind::Class;
    NrbfId id = 0;
    std::shared_ptr<const NrbfClassInfo> classInfo;  // Class
    std::vector<NrbfValue> values;                   // Class members, or array elements
    std::string text;                                // String
    NrbfType elementType;                            // arrays
    // A value type (a struct): the writer puts it inline where it is referenced, as the format's
    // producers do, instead of after the object that refers to it. The reader sets it for the
    // objects it met inline.
    bool inlineValue = false;

    // The value of a class member by name; nullptr when the class has no such member.
    const NrbfValue* Member(std::string_view name) const;
};

class NrbfGraph {
public:
    NrbfId rootId = 0;

    // Adds the object; false (and nothing added) when its id is taken.
    bool Add(NrbfObject object);
    const NrbfObject* Find(NrbfId id) const;
    // The object a reference points at; nullptr for null values and dangling references.
    const NrbfObject* Target(const NrbfValue& value) const;
    const std::vector<NrbfObject>& Objects() const { return objects_; }
    void Reserve(std::size_t count);

private:
    std::vector<NrbfObject> objects_;
    std::unordered_map<NrbfId, std::size_t> index_;
};

// Everything the reader will accept; past these a file is refused as damaged or hostile.
struct NrbfLimits {
    std::size_t maxBytes = 16u << 20;
    std::size_t maxStringBytes = 64u << 10;
    std::int32_t maxMembers = 256;
    std::int32_t maxArrayLength = 1 << 16;
    std::size_t maxObjects = 1 << 16;
    // Values of all objects together, so that runs of nulls cannot blow up memory.
    std::size_t maxValues = 1 << 18;
    int maxDepth = 32;
    // When set, a class record whose name and library it refuses ends the read.
    std::function<bool(std::string_view name, std::string_view library)> acceptClass;
};

class NrbfReader {
public:
    explicit NrbfReader(NrbfLimits limits = {}) : limits_(std::move(limits)) {}
    // The graph, or nullopt with Error() saying what was wrong and at which byte.
    std::optional<NrbfGraph> Read(std::string_view bytes);
    const std::string& Error() const { return error_; }

private:
    NrbfLimits limits_;
    std::string error_;
};

// Writes the graph from its root: strings and inline values where they are first referenced,
// other objects by reference and after the object that refers to them, the first object of each
// class with its full metadata and later ones pointing at it. nullopt (with a log line) when the
// graph does not hold together: a missing object, a value that does not fit its declared type.
std::optional<std::string> NrbfWrite(const NrbfGraph& graph);

}  // namespace formats

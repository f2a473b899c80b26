/*
 * Checks the NRBF reader, writer and object graph against files spelled out byte by byte. BoxFile
 * and BoxGraph describe the same small graph, one as bytes and one as objects, so reading is
 * checked against the graph and writing against the bytes. Read runs one reader under given limits
 * and hands back its error text, while ExpectSameGraph compares two graphs object by object. Other
 * tests give the reader damaged, cut or oversized input and the writer inconsistent graphs, and
 * expect an error in return. The helpers build their data afresh on each call, so the tests share
 * none of it.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "formats/Nrbf.h"
#include "formats/NrbfTestBytes.h"

namespace {

using formats::NrbfBinaryType;
using formats::NrbfClassInfo;
using formats::NrbfGraph;
using formats::NrbfId;
using formats::NrbfLimits;
using formats::NrbfMember;
using formats::NrbfObject;
using formats::NrbfPrimitive;
using formats::NrbfReader;
using formats::NrbfType;
using formats::NrbfValue;
using namespace nrbf_test;

// A small graph as another program would lay it out: a class with every kind of member, an
// inline string, a primitive array and a second object of the same class after the first.
std::string BoxFile(std::int32_t libraryId) {
    // The objects take ids 1, 3, 4 and 5. Id 2 is left free so that a caller can give it to the
    // library.
    Bytes b;
    b.header(1).library(libraryId, "DemoLib");
    b.u8(kClassWithMembersAndTypes).i32(1).str("Demo.Box").i32(6);
    b.str("count").str("label").str("flags").str("items").str("next").str("ratio");
    // One type byte per member comes first, in member order. The details follow as a second list,
    // holding entries only for the types that need them, so "label", a plain string, has none
    // there.
    b.u8(kBtPrimitive)
        .u8(kBtString)
        .u8(kBtPrimitive)
        .u8(kBtPrimitiveArray)
        .u8(kBtClass)
        .u8(kBtPrimitive);
    b.u8(kPtInt32).u8(kPtBoolean).u8(kPtInt32).str("Demo.Box").i32(libraryId).u8(kPtSingle);
    b.i32(libraryId);
    // Values follow in member order without names. The string is written in place as object 3,
    // while "items" and "next" are references to objects 4 and 5, which appear only later in the
    // file, so the reader has to accept forward references.
    b.i32(7).u8(kString).i32(3).str("hi").u8(1).u8(kMemberReference).i32(4);
    b.u8(kMemberReference).i32(5).f32(0.5f);
    b.u8(kArraySinglePrimitive).i32(4).i32(3).u8(kPtInt32).i32(10).i32(20).i32(-30);
    // Object 5 names object 1 as the source of its metadata and goes straight on to its values.
    // They must therefore follow the six members declared for object 1.
    b.u8(kClassWithId).i32(5).i32(1);
    b.i32(8).u8(kNull).u8(0).u8(kNull).u8(kNull).f32(1.5f);
    b.end();
    return b.data();
}

// The members must stay in the order BoxFile writes them, since values are matched to members by
// position. Each call returns a separate instance, so objects that are to share metadata must be
// given the same pointer.
std::shared_ptr<NrbfClassInfo> BoxClass() {
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = "Demo.Box";
    info->library = "DemoLib";
    info->members = {{"count", NrbfType::Primitive(NrbfPrimitive::Int32)},
                     {"label", NrbfType::String()},
                     {"flags", NrbfType::Primitive(NrbfPrimitive::Boolean)},
                     {"items", NrbfType::PrimitiveArray(NrbfPrimitive::Int32)},
                     {"next", NrbfType::Class("Demo.Box", "DemoLib")},
                     {"ratio", NrbfType::Primitive(NrbfPrimitive::Single)}};
    return info;
}

NrbfObject ClassObject(NrbfId id, std::shared_ptr<const NrbfClassInfo> info,
                       std::vector<NrbfValue> values) {
    NrbfObject o;
    o.kind = NrbfObject::Kind::Class;
    o.id = id;
    o.classInfo = std::move(info);
    o.values = std::move(values);
    return o;
}

NrbfObject StringObject(NrbfId id, std::string text) {
    NrbfObject o;
    o.kind = NrbfObject::Kind::String;
    o.id = id;
    o.text = std::move(text);
    return o;
}

NrbfObject ArrayObject(NrbfId id, NrbfType element, std::vector<NrbfValue> values) {
    NrbfObject o;
    // The kind follows from the element type: Int32 elements give a PrimitiveArray, strings or
    // objects an Array. This has to be read before element is moved from below.
    o.kind = element.binaryType == NrbfBinaryType::Primitive ? NrbfObject::Kind::PrimitiveArray
                                                             : NrbfObject::Kind::Array;
    o.id = id;
    o.elementType = std::move(element);
    o.values = std::move(values);
    return o;
}

NrbfGraph BoxGraph() {
    // Both class objects hold this one pointer, mirroring the file, where object 5 reuses the
    // metadata of object 1.
    const auto box = BoxClass();
    NrbfGraph g;
    g.rootId = 1;
    g.Add(ClassObject(1, box,
                      {NrbfValue::Int32(7), NrbfValue::Ref(3), NrbfValue::Bool(true),
                       NrbfValue::Ref(4), NrbfValue::Ref(5), NrbfValue::Single(0.5f)}));
    g.Add(StringObject(3, "hi"));
    g.Add(ArrayObject(4, NrbfType::Primitive(NrbfPrimitive::Int32),
                      {NrbfValue::Int32(10), NrbfValue::Int32(20), NrbfValue::Int32(-30)}));
    g.Add(ClassObject(5, box,
                      {NrbfValue::Int32(8), NrbfValue::Null(), NrbfValue::Bool(false),
                       NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Single(1.5f)}));
    return g;
}

void ExpectSameValue(const NrbfValue& a, const NrbfValue& b, const std::string& where) {
    EXPECT_EQ(a.kind, b.kind) << where;
    EXPECT_EQ(a.type, b.type) << where;
    EXPECT_EQ(a.integer, b.integer) << where;
    // Exact comparison is intended: a value that is stored and loaded again has to keep every bit,
    // so no tolerance is allowed.
    EXPECT_EQ(a.real, b.real) << where;
    EXPECT_EQ(a.id, b.id) << where;
}

// Matches objects by id, so the order in which they were added does not count. Equal sizes plus a
// match for each id of a mean the same set of ids, because a graph refuses a taken id. The ASSERT
// macros leave only this helper; the calling test carries on after a failure here.
void ExpectSameGraph(const NrbfGraph& a, const NrbfGraph& b) {
    EXPECT_EQ(a.rootId, b.rootId);
    ASSERT_EQ(a.Objects().size(), b.Objects().size());
    for (const NrbfObject& x : a.Objects()) {
        const NrbfObject* y = b.Find(x.id);
        const std::string where = "object " + std::to_string(x.id);
        ASSERT_NE(y, nullptr) << where;
        EXPECT_EQ(x.kind, y->kind) << where;
        EXPECT_EQ(x.text, y->text) << where;
        if (x.kind == NrbfObject::Kind::Class) {
            // Both pointers are checked first because the lines below dereference them, and a
            // wrong kind, reported above by EXPECT, does not stop the comparison.
            ASSERT_TRUE(x.classInfo && y->classInfo) << where;
            EXPECT_EQ(x.classInfo->name, y->classInfo->name) << where;
            EXPECT_EQ(x.classInfo->library, y->classInfo->library) << where;
            ASSERT_EQ(x.classInfo->members.size(), y->classInfo->members.size()) << where;
            for (std::size_t i = 0; i < x.classInfo->members.size(); ++i) {
                EXPECT_EQ(x.classInfo->members[i].name, y->classInfo->members[i].name) << where;
                EXPECT_EQ(x.classInfo->members[i].type, y->classInfo->members[i].type) << where;
            }
        } else if (x.kind != NrbfObject::Kind::String) {
            // A string has no element type to compare, so only the two array kinds come here.
            EXPECT_EQ(x.elementType, y->elementType) << where;
        }
        ASSERT_EQ(x.values.size(), y->values.size()) << where;
        for (std::size_t i = 0; i < x.values.size(); ++i) {
            ExpectSameValue(x.values[i], y->values[i], where + " value " + std::to_string(i));
        }
    }
}

std::optional<NrbfGraph> Read(const std::string& bytes, std::string* error = nullptr,
                              NrbfLimits limits = {}) {
    NrbfReader reader(std::move(limits));
    auto g = reader.Read(bytes);
    // The text is copied out because the reader ends with this function. It is assigned on success
    // too, so a message from an earlier call does not linger in the caller's variable.
    if (error) *error = reader.Error();
    return g;
}

TEST(NrbfReader, ReadsAHandBuiltGraph) {
    std::string error;
    const auto g = Read(BoxFile(2), &error);
    // The reader's message is printed if this fails, and the test stops here because the next line
    // dereferences the result.
    ASSERT_TRUE(g) << error;
    ExpectSameGraph(*g, BoxGraph());
    const NrbfObject* root = g->Find(g->rootId);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Member("count")->integer, 7);
    EXPECT_EQ(g->Target(*root->Member("label"))->text, "hi");
    EXPECT_EQ(root->Member("missing"), nullptr);
    // The second object shares the first one's metadata rather than a copy of it.
    EXPECT_EQ(g->Find(5)->classInfo, root->classInfo);
}

TEST(NrbfWriter, LaysOutAGraphAsTheFormatsProducersDo) {
    // This compares whole files, so record order, the choice of record kinds and the inline
    // placement of the string must all agree with BoxFile, not just the content.
    const auto bytes = formats::NrbfWrite(BoxGraph());
    ASSERT_TRUE(bytes);
    // Our library ids stay clear of the object ids, hence 6 rather than the 2 above.
    EXPECT_EQ(*bytes, BoxFile(6));
}

// Every record kind the writer produces, with value types inline, runs of nulls of every length
// class, a reference cycle and shared metadata, comes back unchanged.
TEST(NrbfWriter, RoundTripsEveryShape) {
    auto pair = std::make_shared<NrbfClassInfo>();
    pair->name = "System.Pair`2[[System.String],[Demo.Box, DemoLib]]";
    pair->members = {{"key", NrbfType::String()},
                     {"value", NrbfType::Class("Demo.Box", "DemoLib")}};
    auto holder = std::make_shared<NrbfClassInfo>();
    holder->name = "System.Holder";
    holder->members = {{"pairs", NrbfType::SystemClass(pair->name + "[]")},
                       {"names", NrbfType::Object()},
                       {"mixed", NrbfType::Object()},
                       {"wide", NrbfType::Primitive(NrbfPrimitive::Int64)},
                       {"real", NrbfType::Primitive(NrbfPrimitive::Double)},
                       {"small", NrbfType::Primitive(NrbfPrimitive::Int16)},
                       {"self", NrbfType::Object()}};

    NrbfGraph g = BoxGraph();
    // The root moves from object 1 to the holder. The box objects stay reachable, since the two
    // pairs refer to objects 1 and 5, and object 1 refers to 3, 4 and 5.
    g.rootId = 10;
    // The 304 elements start out as nulls. With the first and last one set, indexes 1 to 302 form
    // a run of 302, too long for a record with a one-byte count. Arrays 11 and 13 below contribute
    // runs of one and two.
    std::vector<NrbfValue> names(300 + 3 + 1);
    names[0] = NrbfValue::Ref(20);
    names[304 - 1] = NrbfValue::Ref(21);  // 302 nulls between, then the last one
    NrbfObject namesArray = ArrayObject(12, NrbfType::String(), names);
    // The numbers are chosen to show a loss of width or sign: -(2^40) does not fit in 32 bits, 0.1
    // changes if it passes through a float, and -2 needs its sign kept in 16 bits. The last member
    // refers to object 10 itself, which makes the cycle.
    g.Add(ClassObject(10, holder,
                      {NrbfValue::Ref(11), NrbfValue::Ref(12), NrbfValue::Ref(13),
                       NrbfValue::Integer(NrbfPrimitive::Int64, -(std::int64_t{1} << 40)),
                       NrbfValue::Real(NrbfPrimitive::Double, 0.1),
                       NrbfValue::Integer(NrbfPrimitive::Int16, -2), NrbfValue::Ref(10)}));
    // The inline pairs carry negative ids, and array 11 refers to them by those ids like any other
    // object. The ids must survive the trip, as ExpectSameGraph looks objects up by id.
    NrbfObject first = ClassObject(-14, pair, {NrbfValue::Ref(16), NrbfValue::Ref(1)});
    first.inlineValue = true;
    NrbfObject second = ClassObject(-15, pair, {NrbfValue::Ref(17), NrbfValue::Ref(5)});
    second.inlineValue = true;
    g.Add(std::move(first));
    g.Add(std::move(second));
    g.Add(ArrayObject(11, NrbfType::SystemClass(pair->name),
                      {NrbfValue::Ref(-14), NrbfValue::Null(), NrbfValue::Ref(-15)}));
    g.Add(std::move(namesArray));
    // Elements of an Object array have no declared type, so the Int32 and the Boolean must carry
    // their own type to come back as the same primitives.
    g.Add(ArrayObject(13, NrbfType::Object(),
                      {NrbfValue::Int32(5), NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Ref(3),
                       NrbfValue::Bool(false)}));
    g.Add(StringObject(16, "first"));
    g.Add(StringObject(17, "second"));
    g.Add(StringObject(20, ""));
    // These 202 bytes need a two-byte length prefix, CA 01, as one byte reaches only 127. The text
    // ends in a two-byte UTF-8 character, so a length counted in characters would be one short.
    g.Add(StringObject(21, std::string(200, 'x') + "\xD0\xA1"));

    const auto bytes = formats::NrbfWrite(g);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto back = Read(*bytes, &error);
    ASSERT_TRUE(back) << error;
    ExpectSameGraph(*back, g);
    // And writing what was read gives the same bytes again.
    EXPECT_EQ(formats::NrbfWrite(*back), bytes);
}

// Forms the format allows that our writer never uses: classes without member types (values as
// typed records), system classes without types, libraries declared between members, a
// BinaryArray of primitives, a string met a second time by reference.
TEST(NrbfReader, AcceptsTheFormsOtherProducersUse) {
    Bytes b;
    b.header(1);
    // This record gives member names but no types, so each value has to say what it is. The values
    // for "a" to "d" follow from here on, with other records in between.
    b.u8(kSystemClassWithMembers).i32(1).str("System.Root").i32(4);
    b.str("a").str("b").str("c").str("d");
    b.u8(kMemberPrimitiveTyped).u8(kPtInt32).i32(42);
    // The library record stands where the value of "b" is due. The reader has to take it in and
    // still treat the class after it as that value.
    b.library(7, "Other").u8(kClassWithMembers).i32(2).str("Demo.Untyped").i32(1).str("v").i32(7);
    // This string is the value of "v" inside object 2. With its only member filled, the next
    // record belongs to the root again and gives "c".
    b.u8(kString).i32(3).str("shared");
    b.u8(kMemberReference).i32(3);
    b.u8(kMemberReference).i32(4);
    // The fields are id 4, shape 0, rank 1 and length 2, then the element type and two 16-bit
    // values. The array is reached through the reference in "d".
    b.u8(kBinaryArray).i32(4).u8(0).i32(1).i32(2).u8(kBtPrimitive).u8(kPtInt16).i16(-1).i16(2);
    b.end();
    std::string error;
    const auto g = Read(b.data(), &error);
    ASSERT_TRUE(g) << error;
    const NrbfObject* root = g->Find(1);
    EXPECT_TRUE(root->Member("a")->Is(NrbfPrimitive::Int32));
    EXPECT_EQ(root->Member("a")->integer, 42);
    const NrbfObject* untyped = g->Target(*root->Member("b"));
    ASSERT_NE(untyped, nullptr);
    EXPECT_EQ(untyped->classInfo->library, "Other");
    // The flag tells a class whose member types were never given from one that declared them.
    EXPECT_FALSE(untyped->classInfo->hasTypes);
    EXPECT_EQ(g->Target(*untyped->Member("v"))->text, "shared");
    EXPECT_EQ(g->Target(*root->Member("c"))->text, "shared");
    const NrbfObject* array = g->Target(*root->Member("d"));
    ASSERT_EQ(array->kind, NrbfObject::Kind::PrimitiveArray);
    EXPECT_EQ(array->values[0].integer, -1);
    EXPECT_EQ(array->values[1].integer, 2);
}

// One damaged file and the text its refusal must contain. The bytes are held by value, since the
// builders they come from are temporaries.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* error;  // a part of the message
};

// A valid prefix for the cases below: the header with root 1.
Bytes Head() {
    Bytes b;
    b.header(1);
    return b;
}

// A root with one Object member, whose record the case supplies.
Bytes RootWithMember() {
    Bytes b = Head();
    b.u8(kSystemClassWithMembersAndTypes).i32(1).str("R").i32(1).str("m").u8(kBtObject);
    return b;
}

std::vector<BadFile> BadFiles() {
    std::vector<BadFile> cases;
    auto add = [&cases](const char* name, const Bytes& b, const char* error) {
        // The copy made here is needed: b is often a temporary that is gone once the call to add
        // ends.
        cases.push_back({name, b.data(), error});
    };
    add("empty", Bytes(), "file ends inside the header");
    add("not the format", Bytes().raw("{\"json\":1}"), "not a serialized object graph");
    add("other version", Bytes().u8(kHeader).i32(1).i32(-1).i32(2).i32(0).end(),
        "format version 2.0");
    // A header with nothing after it: without an end record even a file cut between two records
    // counts as incomplete.
    add("no end", Head(), "file ends inside the record list");
    add("missing root", Bytes(Head()).u8(kString).i32(2).str("x").end(),
        "root object 1 is missing");
    add("trailing data", Bytes(Head()).u8(kString).i32(1).str("x").end().u8(0),
        "data after the end");
    add("unknown record", Bytes(Head()).u8(42), "unexpected record 42");
    add("method call", Bytes(Head()).u8(21), "unexpected record 21");
    add("null at top level", Bytes(Head()).u8(kNull), "unexpected record 10");
    add("id used twice",
        Bytes(Head()).u8(kString).i32(1).str("a").u8(kString).i32(1).str("b").end(),
        "object id 1 used twice");
    // References may point forward, so the absence of object 9 is certain only once the end record
    // is reached. That is why this case has a proper end.
    add("dangling reference", Bytes(RootWithMember()).u8(kMemberReference).i32(9).end(),
        "reference to missing object 9");
    add("unknown metadata", Bytes(Head()).u8(kClassWithId).i32(1).i32(5).end(),
        "unknown metadata 5");
    add("unknown library",
        Bytes(Head()).u8(kClassWithMembersAndTypes).i32(1).str("C").i32(0).i32(3).end(),
        "unknown library id 3");
    add("library used twice", Bytes(Head()).library(2, "a").library(2, "b"),
        "library id 2 used twice");
    // No member names follow the count, so the expected message also shows that the count is
    // judged before the names are read.
    add("huge member count", Bytes(Head()).u8(kSystemClassWithMembers).i32(1).str("C").i32(1 << 30),
        "member count of 1073741824 is out of range");
    add("negative member count", Bytes(Head()).u8(kSystemClassWithMembers).i32(1).str("C").i32(-1),
        "member count of -1 is out of range");
    add("huge array", Bytes(Head()).u8(kArraySinglePrimitive).i32(1).i32(1 << 30).u8(kPtInt32),
        "array length of 1073741824 is out of range");
    // A length of 1000 passes the range check, but 1000 Int32 values need 4000 bytes and only 4
    // are left.
    add("array longer than the file",
        Bytes(Head()).u8(kArraySinglePrimitive).i32(1).i32(1000).u8(kPtInt32).i32(1),
        "array is longer than the file");
    // Four groups of seven set bits give a length of 268435455. The message must name the length
    // limit, not the missing bytes.
    add("huge string", Bytes(Head()).u8(kString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F),
        "longer than allowed");
    add("string past the end", Bytes(Head()).u8(kString).i32(1).u8(50).raw("short"),
        "file ends inside a string");
    // The fifth byte adds 0x10 shifted left by 28, which is 2^32 and no longer fits in 32 bits.
    // Truncated, the length would pass for 0.
    add("overlong length",
        Bytes(Head()).u8(kString).i32(1).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x10),
        "bad length of a string");
    // C0 AF is an overlong encoding of "/", which UTF-8 forbids. The length prefix is correct, so
    // only the text itself can be the cause.
    add("bad UTF-8", Bytes(Head()).u8(kString).i32(1).str("a\xC0\xAF").end(), "not valid UTF-8");
    add("Boolean 2",
        Bytes(Head())
            .u8(kSystemClassWithMembersAndTypes)
            .i32(1)
            .str("C")
            .i32(1)
            .str("b")
            .u8(kBtPrimitive)
            .u8(kPtBoolean)
            .u8(2)
            .end(),
        "Boolean value 2");
    add("unknown member type",
        Bytes(Head()).u8(kSystemClassWithMembersAndTypes).i32(1).str("C").i32(1).str("b").u8(9),
        "unknown member type 9");
    add("unsupported primitive", Bytes(Head()).u8(kArraySinglePrimitive).i32(1).i32(1).u8(5),
        "unsupported primitive type 5");
    add("null run outside an array", Bytes(RootWithMember()).u8(kNullMultiple256).u8(2),
        "null run outside an array");
    // The array has two elements and the run claims three nulls, so the run has to be measured
    // against the room left, not just against a general limit.
    add("null run past the end",
        Bytes(Head()).u8(kArraySingleObject).i32(1).i32(2).u8(kNullMultiple256).u8(3),
        "null run past the array's end");
    add("empty null run",
        Bytes(Head()).u8(kArraySingleObject).i32(1).i32(2).u8(kNullMultiple).i32(0),
        "empty null run");
    // Shape 2 with rank 2 and lengths 1 and 1. It holds a single element, yet is refused for its
    // shape.
    add("multi-dimensional array",
        Bytes(Head()).u8(kBinaryArray).i32(1).u8(2).i32(2).i32(1).i32(1).u8(kBtObject).u8(kNull),
        "unsupported array shape");
    // Record kinds 0 and 11 are known ones, but neither can stand as the value of a member.
    add("header inside", Bytes(RootWithMember()).u8(kHeader), "unexpected record 0");
    add("end inside", Bytes(RootWithMember()).u8(kMessageEnd), "unexpected record 11");
    // Nested inline arrays, each the only element of the one before.
    Bytes deep = Head();
    // The innermost array has no element, so the depth limit must take effect within these 40
    // levels. Otherwise the file would run out first and give another message.
    for (int i = 0; i < 40; ++i) deep.u8(kArraySingleObject).i32(i + 1).i32(1);
    add("nested too deeply", deep, "nested too deeply");
    return cases;
}

TEST(NrbfReader, RefusesDamagedAndHostileFiles) {
    for (const BadFile& c : BadFiles()) {
        std::string error;
        EXPECT_FALSE(Read(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        // Each refusal must also say where in the file it happened.
        EXPECT_NE(error.find(" at byte "), std::string::npos) << c.name;
    }
}

TEST(NrbfReader, KeepsToItsLimits) {
    NrbfLimits small;
    small.maxValues = 10;
    std::string error;
    // 300 nulls in a few bytes: refused for its values, not allocated.
    const std::string nulls = Bytes(Head())
                                  .u8(kArraySingleObject)
                                  .i32(1)
                                  .i32(300)
                                  .u8(kNullMultiple)
                                  .i32(300)
                                  .end()
                                  .data();
    // The same bytes are accepted under the default limits, so the refusal that follows comes from
    // maxValues alone.
    EXPECT_TRUE(Read(nulls));
    EXPECT_FALSE(Read(nulls, &error, small));
    EXPECT_NE(error.find("too many values"), std::string::npos) << error;

    NrbfLimits tiny;
    // The header alone takes 17 bytes, so any complete file is over this limit.
    tiny.maxBytes = 10;
    EXPECT_FALSE(Read(BoxFile(2), &error, tiny));
    EXPECT_NE(error.find("larger than allowed"), std::string::npos) << error;

    NrbfLimits few;
    // BoxFile holds four objects, one more than allowed; its library record is not one of them.
    few.maxObjects = 3;
    EXPECT_FALSE(Read(BoxFile(2), &error, few));
    EXPECT_NE(error.find("too many objects"), std::string::npos) << error;

    NrbfLimits picky;
    // The filter is given both the class name and its library, and its answer decides whether the
    // file may use the class.
    picky.acceptClass = [](std::string_view name, std::string_view library) {
        return name == "Demo.Box" && library == "DemoLib";
    };
    EXPECT_TRUE(Read(BoxFile(2), &error, picky)) << error;
    picky.acceptClass = [](std::string_view name, std::string_view) { return name == "Other"; };
    EXPECT_FALSE(Read(BoxFile(2), &error, picky));
    EXPECT_NE(error.find("unexpected class Demo.Box"), std::string::npos) << error;
}

// Cut anywhere, or with any byte changed, the reader answers without reading out of bounds (the
// sanitizers watch) and a cut file is always refused.
TEST(NrbfReader, SurvivesEveryCutAndFlippedByte) {
    const std::string file = BoxFile(2);
    // The loop stops short of the full size, since the whole file is valid.
    for (std::size_t n = 0; n < file.size(); ++n) {
        std::string error;
        EXPECT_FALSE(Read(file.substr(0, n), &error)) << "cut at " << n;
        EXPECT_FALSE(error.empty());
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        // The masks flip the lowest bit, the highest bit and all bits: a byte of 7 becomes 6, 135
        // and 248.
        for (const unsigned char mask : {0x01, 0x80, 0xFF}) {
            std::string damaged = file;
            damaged[i] = static_cast<char>(damaged[i] ^ mask);
            NrbfReader reader;
            const auto g = reader.Read(damaged);
            // Some changes still leave a valid file, such as a count of 6 in place of 7. So the
            // test asks only that a missing graph and an error message go together.
            EXPECT_EQ(g.has_value(), reader.Error().empty()) << "byte " << i;
        }
    }
}

TEST(NrbfWriter, RefusesAGraphThatDoesNotHoldTogether) {
    // One capture spans all three writes below, which is what lets the last check count their
    // errors together.
    engine::LogCapture log;
    NrbfGraph missingRoot = BoxGraph();
    missingRoot.rootId = 99;
    EXPECT_FALSE(formats::NrbfWrite(missingRoot));
    EXPECT_TRUE(log.Contains("root object 99 is missing"));

    // The root exists here, but its "label" refers to an object 8 that was not added.
    NrbfGraph g;
    g.rootId = 1;
    g.Add(ClassObject(1, BoxClass(),
                      {NrbfValue::Int32(1), NrbfValue::Ref(8), NrbfValue::Bool(true),
                       NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Single(0)}));
    EXPECT_FALSE(formats::NrbfWrite(g));
    EXPECT_TRUE(log.Contains("reference to missing object 8"));

    // "count" is declared as Int32, which is primitive type 8, but holds a Boolean. The other
    // values fit their members, so this one must cause the refusal.
    NrbfGraph wrongType;
    wrongType.rootId = 1;
    wrongType.Add(ClassObject(1, BoxClass(),
                              {NrbfValue::Bool(true), NrbfValue::Null(), NrbfValue::Bool(true),
                               NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Single(0)}));
    EXPECT_FALSE(formats::NrbfWrite(wrongType));
    EXPECT_TRUE(log.Contains("does not match its primitive type 8"));
    // One error for each refused write; another failing case added to this test raises the number.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot write the object graph"), 3);
}

TEST(NrbfGraph, RefusesATakenId) {
    NrbfGraph g;
    EXPECT_TRUE(g.Add(StringObject(1, "a")));
    EXPECT_FALSE(g.Add(StringObject(1, "b")));
    // The refused Add must leave the first object as it was, not replace it.
    EXPECT_EQ(g.Find(1)->text, "a");
    // A null value has no target, so a null member can be followed without a check beforehand.
    EXPECT_EQ(g.Target(NrbfValue::Null()), nullptr);
}

}  // namespace

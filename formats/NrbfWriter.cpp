/*
 * Turns an object graph into the bytes of the binary object-graph format, starting from the root
 * and following references. Strings and objects marked inline are written at the first slot that
 * refers to them; other objects become references and wait in a queue, which is drained between
 * the stream header and the end record. The sets of queued and written ids keep an object from
 * going out twice. The first error is logged and sets a flag that stops the queue, and the caller
 * then gets no bytes.
 */
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "formats/Nrbf.h"
#include "formats/NrbfRecords.h"

namespace formats {

namespace {

using nrbf::Record;

class Writer {
public:
    // Library ids start one above the largest magnitude among the object ids: objects 1, -7 and 3
    // make the first library 8. Negating INT32_MIN would overflow, so it counts as INT32_MAX.
    explicit Writer(const NrbfGraph& graph) : graph_(graph) {
        NrbfId highest = 0;
        for (const NrbfObject& o : graph.Objects()) {
            // Library ids share the number space of object ids in files other programs write;
            // keeping ours apart makes our files readable by the strictest of them.
            const NrbfId magnitude = o.id == INT32_MIN ? INT32_MAX : (o.id < 0 ? -o.id : o.id);
            if (magnitude > highest) highest = magnitude;
        }
        nextLibraryId_ = highest < INT32_MAX ? highest + 1 : 1;
    }

    std::optional<std::string> Run() {
        const NrbfObject* root = graph_.Find(graph_.rootId);
        if (!root) return Fail("the root object " + std::to_string(graph_.rootId) + " is missing");
        PutRecord(Record::SerializedStreamHeader);
        PutI32(graph_.rootId);
        PutI32(-1);
        PutI32(1);
        PutI32(0);
        queue_.push_back(root->id);
        queued_.insert(root->id);
        while (!queue_.empty() && ok_) {
            const NrbfId id = queue_.front();
            queue_.pop_front();
            // Find cannot fail here, as an id is queued only after its object was found.
            if (!written_.contains(id)) WriteObject(*graph_.Find(id));
        }
        if (!ok_) return std::nullopt;
        PutRecord(Record::MessageEnd);
        return std::move(out_);
    }

private:
    // Logs the first failure only. Later Put calls may still append to out_, which does not matter
    // because Run drops the buffer once ok_ is false.
    std::nullopt_t Fail(const std::string& what) {
        if (ok_) engine::Log::Error("Cannot write the object graph: " + what);
        ok_ = false;
        return std::nullopt;
    }

    void PutU8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void PutRecord(Record r) { PutU8(static_cast<std::uint8_t>(r)); }
    void PutLittleEndian(std::uint64_t v, int size) {
        for (int k = 0; k < size; ++k) PutU8(static_cast<std::uint8_t>(v >> (8 * k)));
    }
    void PutI32(std::int32_t v) { PutLittleEndian(static_cast<std::uint32_t>(v), 4); }
    // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
    // on each byte but the last: 300 becomes AC 02.
    void PutString(std::string_view s) {
        auto length = static_cast<std::uint32_t>(s.size());
        while (length >= 0x80) {
            PutU8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        PutU8(static_cast<std::uint8_t>(length));
        out_.append(s);
    }

    void PutPrimitive(NrbfPrimitive type, const NrbfValue& v) {
        const int size = nrbf::PrimitiveSize(type);
        if (size == 0 || !v.Is(type)) {
            Fail("a value does not match its primitive type " +
                 std::to_string(static_cast<int>(type)));
            return;
        }
        // The value is held as a double, so a Single is narrowed before its bit pattern is copied.
        if (type == NrbfPrimitive::Single) {
            const auto f = static_cast<float>(v.real);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            PutLittleEndian(bits, 4);
        } else if (type == NrbfPrimitive::Double) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v.real, sizeof bits);
            PutLittleEndian(bits, 8);
        } else {
            // Keeps the low bytes only, so -2 as an Int16 is written FE FF.
            PutLittleEndian(static_cast<std::uint64_t>(v.integer), size);
        }
    }

    // A library record, the first time a record needs the library.
    NrbfId LibraryId(const std::string& name) {
        const auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        const NrbfId id = nextLibraryId_++;
        libraries_.emplace(name, id);
        // This puts a whole record at the current end of the output, so the first call for a name
        // must come between records, never inside one.
        PutRecord(Record::BinaryLibrary);
        PutI32(id);
        PutString(name);
        return id;
    }

    void DeclareLibraries(const NrbfType& t) {
        if (t.binaryType == NrbfBinaryType::Class) LibraryId(t.library);
    }

    void PutTypeInfo(const NrbfType& t) {
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                if (nrbf::PrimitiveSize(t.primitive) == 0) Fail("unsupported primitive type");
                PutU8(static_cast<std::uint8_t>(t.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                PutString(t.className);
                break;
            case NrbfBinaryType::Class:
                PutString(t.className);
                // Only a lookup by now, since WriteClass and WriteArray declare the libraries
                // before they begin the record.
                PutI32(LibraryId(t.library));
                break;
            default:
                break;
        }
    }

    void WriteObject(const NrbfObject& o) {
        // Marked before the contents go out, so that an object reached again from its own members
        // is written as a reference instead of recursing.
        written_.insert(o.id);
        switch (o.kind) {
            case NrbfObject::Kind::String:
                PutRecord(Record::BinaryObjectString);
                PutI32(o.id);
                PutString(o.text);
                break;
            case NrbfObject::Kind::Class:
                WriteClass(o);
                break;
            case NrbfObject::Kind::PrimitiveArray:
                PutRecord(Record::ArraySinglePrimitive);
                PutI32(o.id);
                PutI32(static_cast<std::int32_t>(o.values.size()));
                PutU8(static_cast<std::uint8_t>(o.elementType.primitive));
                for (const NrbfValue& v : o.values) PutPrimitive(o.elementType.primitive, v);
                break;
            case NrbfObject::Kind::Array:
                WriteArray(o);
                break;
        }
    }

    // The first object of a class carries names and types; later ones give only that object's id.
    // If objects 5 and 9 share metadata, 9 is written as ClassWithId, 9, 5. Sharing goes by the
    // metadata's address, so equal copies are each written in full.
    void WriteClass(const NrbfObject& o) {
        const NrbfClassInfo* info = o.classInfo.get();
        if (!info || !info->hasTypes || o.values.size() != info->members.size()) {
            Fail("class object " + std::to_string(o.id) + " has no complete metadata");
            return;
        }
        const auto first = classFirst_.find(info);
        if (first != classFirst_.end()) {
            PutRecord(Record::ClassWithId);
            PutI32(o.id);
            PutI32(first->second);
        } else {
            // Libraries go before the record that names them.
            NrbfId library = 0;
            if (!info->library.empty()) library = LibraryId(info->library);
            for (const NrbfMember& m : info->members) DeclareLibraries(m.type);
            // Entered before the values are written, so an inline member of the same class can
            // already refer to this metadata.
            classFirst_.emplace(info, o.id);
            PutRecord(info->library.empty() ? Record::SystemClassWithMembersAndTypes
                                            : Record::ClassWithMembersAndTypes);
            PutI32(o.id);
            PutString(info->name);
            PutI32(static_cast<std::int32_t>(info->members.size()));
            for (const NrbfMember& m : info->members) PutString(m.name);
            // All the type bytes come first and then all the extra type data, so the two loops
            // cannot be merged.
            for (const NrbfMember& m : info->members)
                PutU8(static_cast<std::uint8_t>(m.type.binaryType));
            for (const NrbfMember& m : info->members) PutTypeInfo(m.type);
            if (!info->library.empty()) PutI32(library);
        }
        for (std::size_t i = 0; i < o.values.size() && ok_; ++i) {
            WriteSlot(info->members[i].type, o.values[i]);
        }
    }

    void WriteArray(const NrbfObject& o) {
        const NrbfType& t = o.elementType;
        // These two have short records that need no type data; other element types go into a
        // BinaryArray, which spells the type out.
        if (t.binaryType == NrbfBinaryType::String || t.binaryType == NrbfBinaryType::Object) {
            PutRecord(t.binaryType == NrbfBinaryType::String ? Record::ArraySingleString
                                                             : Record::ArraySingleObject);
            PutI32(o.id);
            PutI32(static_cast<std::int32_t>(o.values.size()));
        } else {
            DeclareLibraries(t);
            PutRecord(Record::BinaryArray);
            PutI32(o.id);
            PutU8(0);  // a single-dimension array
            PutI32(1);
            PutI32(static_cast<std::int32_t>(o.values.size()));
            PutU8(static_cast<std::uint8_t>(t.binaryType));
            PutTypeInfo(t);
        }
        for (std::size_t i = 0; i < o.values.size() && ok_;) {
            // Primitive elements are bare values with no record byte, so a null record cannot
            // stand among them.
            if (t.binaryType != NrbfBinaryType::Primitive && o.values[i].IsNull()) {
                std::size_t run = 1;
                while (i + run < o.values.size() && o.values[i + run].IsNull()) ++run;
                // A run of nulls shrinks to one record: 3 nulls take ObjectNullMultiple256 with
                // the byte 3, while 256 no longer fit a byte and take a 32-bit count.
                if (run == 1) {
                    PutRecord(Record::ObjectNull);
                } else if (run < 256) {
                    PutRecord(Record::ObjectNullMultiple256);
                    PutU8(static_cast<std::uint8_t>(run));
                } else {
                    PutRecord(Record::ObjectNullMultiple);
                    PutI32(static_cast<std::int32_t>(run));
                }
                i += run;
                continue;
            }
            WriteSlot(t, o.values[i]);
            ++i;
        }
    }

    void WriteSlot(const NrbfType& declared, const NrbfValue& v) {
        if (declared.binaryType == NrbfBinaryType::Primitive) {
            PutPrimitive(declared.primitive, v);
            return;
        }
        switch (v.kind) {
            case NrbfValue::Kind::Null:
                PutRecord(Record::ObjectNull);
                return;
            case NrbfValue::Kind::Primitive:
                PutRecord(Record::MemberPrimitiveTyped);
                PutU8(static_cast<std::uint8_t>(v.type));
                PutPrimitive(v.type, v);
                return;
            case NrbfValue::Kind::Reference:
                break;
        }
        const NrbfObject* target = graph_.Find(v.id);
        if (!target) {
            Fail("reference to missing object " + std::to_string(v.id));
            return;
        }
        // Inlining happens once; later slots get a reference to the same id. Objects that are not
        // inlined wait in the queue, so long chains of them do not deepen the call stack.
        const bool inlined = target->kind == NrbfObject::Kind::String || target->inlineValue;
        if (inlined && !written_.contains(target->id)) {
            // Counts from 0 for every queued object: 31 inline levels pass and the 32nd fails. The
            // failing path leaves depth_ raised, but writing stops there.
            if (++depth_ >= kMaxDepth) {
                Fail("inline values nested too deeply");
                return;
            }
            WriteObject(*target);
            --depth_;
            return;
        }
        PutRecord(Record::MemberReference);
        PutI32(target->id);
        // The insert reports false for an id queued before, so two references to one unwritten
        // object queue it once.
        if (!written_.contains(target->id) && queued_.insert(target->id).second) {
            queue_.push_back(target->id);
        }
    }

    // The reader's default counts the outermost object too; staying below it means whatever we
    // write, we can read.
    static constexpr int kMaxDepth = 32;

    const NrbfGraph& graph_;
    std::string out_;
    bool ok_ = true;
    int depth_ = 0;
    NrbfId nextLibraryId_ = 1;
    std::deque<NrbfId> queue_;
    std::unordered_set<NrbfId> queued_;
    std::unordered_set<NrbfId> written_;
    // The id of the first object written with each metadata; the graph must keep the metadata
    // alive during the run.
    std::unordered_map<const NrbfClassInfo*, NrbfId> classFirst_;
    std::unordered_map<std::string, NrbfId> libraries_;
};

}  // namespace

std::optional<std::string> NrbfWrite(const NrbfGraph& graph) {
    return Writer(graph).Run();
}

}  // namespace formats

/*
 * Keeps player profiles by name and turns the whole game state into the .NET binary object format
 * and back. Writing builds a graph of objects linked by ids, which the format writer turns into
 * bytes. Reading lets the format reader build such a graph under size and class limits, then
 * SaveReader checks its shape and copies the values out. One list of profile fields drives the
 * class layout and both directions. A mismatch in structure rejects the whole file with an error
 * text, while a few out-of-range profile numbers are corrected with a warning.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <variant>

#include "engine/Log.h"
#include "formats/Nrbf.h"

namespace game {

// Every entry of these two arrays starts at -1, so an untouched entry can be told from one that
// was set to 0.
PlayerData::PlayerData() {
    levelStars.fill(-1);
    inventoryitemOrder.fill(-1);
}

// ---- The profiles by name ------------------------------------------------------------------

const PlayerData* PlayerDataDictionary::Find(std::string_view name) const {
    // The used flag has to be tested too: a removed slot stays in the list, and its blank name
    // would otherwise match a search for an empty name. The pointer returned leads into the slot
    // itself, so a later Remove blanks what it points to.
    for (const Slot& s : slots_) {
        if (s.used && s.name == name) return &s.data;
    }
    return nullptr;
}

PlayerData* PlayerDataDictionary::Find(std::string_view name) {
    // Casting const away is allowed because this overload runs only on a dictionary that is not
    // const.
    return const_cast<PlayerData*>(std::as_const(*this).Find(name));
}

// A name already present is refused and its stored profile stays as it was. Otherwise the profile
// goes into the slot freed last, or into a new one at the end when none is free. With A, B, C
// stored, removing A and adding D gives D, B, C, so a new name does not always come last.
bool PlayerDataDictionary::Add(const std::string& name, const PlayerData& data) {
    if (Contains(name)) return false;
    Slot* slot = nullptr;
    if (!freed_.empty()) {
        slot = &slots_[freed_.back()];
        freed_.pop_back();
    } else {
        slot = &slots_.emplace_back();
    }
    slot->name = name;
    slot->data = data;
    slot->used = true;
    ++count_;
    return true;
}

bool PlayerDataDictionary::Remove(std::string_view name) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.used && s.name == name) {
            // The slot is blanked rather than erased, so the other slots keep their positions and
            // the indexes already in freed_ stay right.
            s = Slot();
            freed_.push_back(i);
            --count_;
            return true;
        }
    }
    return false;
}

std::vector<std::string> PlayerDataDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count_));
    ForEach([&keys](const std::string& name, const PlayerData&) { keys.push_back(name); });
    return keys;
}

// Gives the name in the last occupied slot, which need not be the one added last: after A is
// removed from A, B, C and D takes its slot, the answer is still C. Null when no slot is in use.
// The pointer leads into the slot.
const std::string* PlayerDataDictionary::LastKey() const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
        if (it->used) return &it->name;
    }
    return nullptr;
}

bool PlayerDataDictionary::operator==(const PlayerDataDictionary& other) const {
    // Pointers are collected so that no profile is copied for the comparison. The two sequences
    // are compared in order, so the same profiles in a different order make the dictionaries
    // unequal.
    std::vector<std::pair<const std::string*, const PlayerData*>> mine, theirs;
    ForEach([&mine](const std::string& n, const PlayerData& d) { mine.emplace_back(&n, &d); });
    other.ForEach(
        [&theirs](const std::string& n, const PlayerData& d) { theirs.emplace_back(&n, &d); });
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const auto& a, const auto& b) {
                          return *a.first == *b.first && *a.second == *b.second;
                      });
}

// ---- The file's classes --------------------------------------------------------------------

namespace {

using formats::NrbfClassInfo;
using formats::NrbfGraph;
using formats::NrbfId;
using formats::NrbfObject;
using formats::NrbfPrimitive;
using formats::NrbfType;
using formats::NrbfValue;

// This name and the next are written into a save and compared in full when it is read, so changing
// either makes existing saves fail to load.
constexpr std::string_view kGameDataClass = "DevuDariruvEruzuz.GameData";
constexpr std::string_view kPlayerDataClass = "DevuDariruvEruzuz.PlayerData";
// Written next to our own classes and inside the type arguments. AcceptedClass ignores the library
// it is given, so reading does not depend on the version in this text.
constexpr std::string_view kLibrary =
    "HamletBuilders, Version=0.1.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kStringType =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The platform's dictionary writes its own name with its type arguments; other producers differ
// in the versions inside, so the reader matches these parts only.
constexpr std::string_view kDictionaryPrefix =
    "System.Collections.Generic.Dictionary`2[[System.String,";
constexpr std::string_view kPairPrefix =
    "System.Collections.Generic.KeyValuePair`2[[System.String,";
// The leading brackets make this match only as the second type argument, and the closing comma
// keeps out a class whose name merely begins the same way.
constexpr std::string_view kPlayerDataArgument = "],[DevuDariruvEruzuz.PlayerData,";

// Gives the bracketed pair of key type and value type that the dictionary and its pairs share. The
// text must go on containing the prefixes and the profile argument above, or the reader would
// refuse what the writer produces.
std::string TypeArguments() {
    return "[[" + std::string(kStringType) + "],[" + std::string(kPlayerDataClass) + ", " +
           std::string(kLibrary) + "]]";
}
std::string DictionaryClass() {
    return "System.Collections.Generic.Dictionary`2" + TypeArguments();
}
std::string PairClass() {
    return "System.Collections.Generic.KeyValuePair`2" + TypeArguments();
}
std::string ComparerClass() {
    return "System.Collections.Generic.GenericEqualityComparer`1[[" + std::string(kStringType) +
           "]]";
}

// Every saved member of a profile, in the file's order.
template <std::size_t N>
using IntArrayField = std::array<int, N> PlayerData::*;
using Field =
    std::variant<bool PlayerData::*, int PlayerData::*, float PlayerData::*,
                 IntArrayField<PlayerData::kLevels>, IntArrayField<PlayerData::kAchievements>,
                 IntArrayField<PlayerData::kComics>, IntArrayField<PlayerData::kCollectionItems>,
                 IntArrayField<PlayerData::kInventoryUnlocks>,
                 IntArrayField<PlayerData::kInventoryCells>, IntArrayField<PlayerData::kArtefacts>>;
// Ties a member's name in the file to the place in PlayerData where its value lives.
struct PlayerField {
    std::string_view name;
    // The alternative held here also decides the file type. Array alternatives differ only by
    // length, so two equal length constants would make two of them the same type, and a member
    // pointer could no longer be converted to the variant.
    Field field;
};

// The one list behind the class layout, WriteProfile and SaveReader::Profile. Its order is the
// order in which values are written, while reading finds them by name. Reading also demands the
// exact number of members, so an entry added or removed here makes saves written before the change
// fail to load.
const std::vector<PlayerField>& PlayerFields() {
    using P = PlayerData;
    // One name holds the UTF-8 bytes D0 A1, a Cyrillic letter that looks like a Latin C. Typing
    // the Latin letter instead would give a different name, and the lookup in existing saves would
    // fail.
    static const std::vector<PlayerField> fields = {
        {"tutorialEnabled", &P::tutorialEnabled},
        {"dialogEnabled", &P::dialogEnabled},
        {"currentLevel", &P::currentLevel},
        {"maxAvailableLevel", &P::maxAvailableLevel},
        {"levelStars", &P::levelStars},
        {"achievements", &P::achievements},
        {"comicsShowed", &P::comicsShowed},
        {"collectionitemUnlock", &P::collectionitemUnlock},
        {"inventoryitemUnlock", &P::inventoryitemUnlock},
        {"inventoryitemOrder", &P::inventoryitemOrder},
        {"maxComplexityStarslevels", &P::maxComplexityStarslevels},
        {"artefacts", &P::artefacts},
        {"humoristFullCount", &P::humoristFullCount},
        {"workerFullCount", &P::workerFullCount},
        {"healerFullCount", &P::healerFullCount},
        {"gardentreeFullCount", &P::gardentreeFullCount},
        {"repairbuildingFullCount", &P::repairbuildingFullCount},
        {"trollFullCount", &P::trollFullCount},
        {"gremlinFullCount", &P::gremlinFullCount},
        {"wizardFullCount", &P::wizardFullCount},
        {"complexity", &P::complexity},
        {"chestProductOpen", &P::chestProductOpen},
        {"bridgeRestore", &P::bridgeRestore},
        {"amountResources\xD0\xA1ollected", &P::amountResourcesСollected},
        {"crashbuildenabled", &P::crashbuildenabled},
        {"crash_minTime", &P::crash_minTime},
        {"crash_maxTime", &P::crash_maxTime},
        {"diseaseEnabled", &P::diseaseEnabled},
        {"disease_minTime", &P::disease_minTime},
        {"disease_maxTime", &P::disease_maxTime},
        {"resource1_level", &P::resource1_level},
        {"resource2_level", &P::resource2_level},
        {"resource3_level", &P::resource3_level},
        {"resource4_level", &P::resource4_level},
        {"resource1_value", &P::resource1_value},
        {"resource2_value", &P::resource2_value},
        {"resource3_value", &P::resource3_value},
        {"resource4_value", &P::resource4_value},
        {"artefactEnabled", &P::artefactEnabled},
        {"startArtefact_Time", &P::startArtefact_Time},
        {"showArtefact_Time", &P::showArtefact_Time},
    };
    return fields;
}

// Joins several lambdas into one visitor by inheriting all their call operators. Where a plain
// lambda and an auto one both fit, the plain one wins, so below the auto lambda receives just the
// array members.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets the compiler work out the lambda types from the braces, since they cannot be spelled out.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Gives the type a field has in the file. Whatever is not bool, int or float lands in the last
// lambda and is declared an Int32 array, so a new kind of field needs a lambda of its own here, in
// WriteProfile and in SaveReader::Profile.
NrbfType FieldType(const Field& f) {
    return std::visit(
        Overloaded{
            [](bool PlayerData::*) { return NrbfType::Primitive(NrbfPrimitive::Boolean); },
            [](int PlayerData::*) { return NrbfType::Primitive(NrbfPrimitive::Int32); },
            [](float PlayerData::*) { return NrbfType::Primitive(NrbfPrimitive::Single); },
            [](auto) { return NrbfType::PrimitiveArray(NrbfPrimitive::Int32); },
        },
        f);
}

// The class descriptions that written objects point to. The pair's name is kept apart because the
// array of pairs needs it for its element type as well.
struct Classes {
    std::shared_ptr<NrbfClassInfo> gameData, playerData, dictionary, comparer, pair;
    std::string pairName;
};

const Classes& SaveClasses() {
    // Built on the first call and shared from then on; every profile written refers to the same
    // description instead of carrying its own.
    static const Classes classes = [] {
        Classes c;
        const std::string library(kLibrary);
        c.pairName = PairClass();
        c.gameData = std::make_shared<NrbfClassInfo>();
        c.gameData->name = kGameDataClass;
        c.gameData->library = library;
        // WriteGameData fills the root's values by position, so the nine entries here and the nine
        // there must stay in the same order.
        c.gameData->members = {
            {"musicVolume", NrbfType::Primitive(NrbfPrimitive::Int32)},
            {"soundVolume", NrbfType::Primitive(NrbfPrimitive::Int32)},
            {"fullscreen", NrbfType::Primitive(NrbfPrimitive::Boolean)},
            {"systemCursor", NrbfType::Primitive(NrbfPrimitive::Boolean)},
            {"selectedId", NrbfType::String()},
            {"ids", NrbfType::SystemClass(DictionaryClass())},
            {"isBannerEnabled", NrbfType::Primitive(NrbfPrimitive::Boolean)},
            {"RatePanelState", NrbfType::Primitive(NrbfPrimitive::Int32)},
            {"LevelsCountToShowRatePanel", NrbfType::Primitive(NrbfPrimitive::Int32)},
        };
        c.playerData = std::make_shared<NrbfClassInfo>();
        c.playerData->name = kPlayerDataClass;
        c.playerData->library = library;
        // Taken from the same list, in the same order, as the values WriteProfile pushes, which
        // keeps names, types and values aligned.
        for (const PlayerField& f : PlayerFields()) {
            c.playerData->members.push_back({std::string(f.name), FieldType(f.field)});
        }
        c.dictionary = std::make_shared<NrbfClassInfo>();
        c.dictionary->name = DictionaryClass();
        // The order matches the four dictionary values set in WriteGameData. The array type is the
        // pair's name with brackets added.
        c.dictionary->members = {
            {"Version", NrbfType::Primitive(NrbfPrimitive::Int32)},
            {"Comparer", NrbfType::SystemClass(ComparerClass())},
            {"HashSize", NrbfType::Primitive(NrbfPrimitive::Int32)},
            {"KeyValuePairs", NrbfType::SystemClass(c.pairName + "[]")},
        };
        // The comparer has no members, so the object written for it carries no values.
        c.comparer = std::make_shared<NrbfClassInfo>();
        c.comparer->name = ComparerClass();
        c.pair = std::make_shared<NrbfClassInfo>();
        c.pair->name = c.pairName;
        c.pair->members = {{"key", NrbfType::String()},
                           {"value", NrbfType::Class(std::string(kPlayerDataClass), library)}};
        return c;
    }();
    return classes;
}

// The bucket count the platform's dictionary would have for this many entries.
int HashSize(int count) {
    // The smallest prime that holds the count is taken: 1 gives 3, 4 gives 7, and 0 stays 0. Past
    // 131 the count is only made odd, so 132 gives 133. Our own reader checks that the number is
    // an Int32 and does not use it.
    static constexpr int kPrimes[] = {3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131};
    if (count == 0) return 0;
    for (const int p : kPrimes) {
        if (p >= count) return p;
    }
    return count | 1;
}

// ---- Writing --------------------------------------------------------------------------------

class GraphBuilder {
public:
    NrbfGraph graph;

    // The id is noted first because the object is moved into the graph on the next line.
    NrbfId Add(NrbfObject o) {
        const NrbfId id = o.id;
        graph.Add(std::move(o));
        return id;
    }
    // Ids count up from 1 in the order they are asked for, so 0 is never handed out. They may be
    // taken long before the object is added, which lets one object refer to another that is still
    // being filled.
    NrbfId NewId() { return next_++; }
    // Each call makes a new object, even for a text that is already in the graph.
    NrbfId String(const std::string& text) {
        NrbfObject o;
        o.kind = NrbfObject::Kind::String;
        o.id = NewId();
        o.text = text;
        return Add(std::move(o));
    }
    // Arrays are objects of their own in the graph; the owner stores only the id returned here.
    NrbfId IntArray(std::span<const int> values) {
        NrbfObject o;
        o.kind = NrbfObject::Kind::PrimitiveArray;
        o.id = NewId();
        o.elementType = NrbfType::Primitive(NrbfPrimitive::Int32);
        o.values.reserve(values.size());
        for (const int v : values) o.values.push_back(NrbfValue::Int32(v));
        return Add(std::move(o));
    }
    // Sets the kind, the id and the class only. The caller has to fill in the values, one for each
    // member and in the order of the class description, and then call Add.
    static NrbfObject Instance(NrbfId id, std::shared_ptr<const NrbfClassInfo> info) {
        NrbfObject o;
        o.kind = NrbfObject::Kind::Class;
        o.id = id;
        o.classInfo = std::move(info);
        return o;
    }

private:
    NrbfId next_ = 1;
};

NrbfId WriteProfile(GraphBuilder& b, const PlayerData& data) {
    // The profile takes its id before its arrays take theirs, although the arrays enter the graph
    // first.
    NrbfObject o = GraphBuilder::Instance(b.NewId(), SaveClasses().playerData);
    o.values.reserve(PlayerFields().size());
    // Plain values go straight into the profile, while an array becomes a separate object and
    // leaves a reference in its place.
    for (const PlayerField& f : PlayerFields()) {
        o.values.push_back(
            std::visit(Overloaded{
                           [&](bool PlayerData::*m) { return NrbfValue::Bool(data.*m); },
                           [&](int PlayerData::*m) { return NrbfValue::Int32(data.*m); },
                           [&](float PlayerData::*m) { return NrbfValue::Single(data.*m); },
                           [&](auto m) { return NrbfValue::Ref(b.IntArray(data.*m)); },
                       },
                       f.field));
    }
    return b.Add(std::move(o));
}

// ---- Reading --------------------------------------------------------------------------------

bool AcceptedClass(std::string_view name, std::string_view) {
    // Serves as the format reader's class filter and is asked again for the dictionary. Names are
    // matched by parts because the versions inside them vary, and the library is left out of the
    // decision. Several string comparers pass, although our own writer uses just one.
    const bool profileArgument = name.find(kPlayerDataArgument) != std::string_view::npos;
    return name == kGameDataClass || name == kPlayerDataClass ||
           (name.starts_with(kDictionaryPrefix) && profileArgument) ||
           (name.starts_with(kPairPrefix) && profileArgument) ||
           (name.starts_with("System.Collections.Generic.") &&
            name.find("EqualityComparer`1[[System.String,") != std::string_view::npos) ||
           name == "System.OrdinalComparer";
}

void Clamp(int& value, int low, int high, const std::string& name, std::string_view what) {
    // A value within range returns without a message. A difficulty of 5 is logged and becomes 2,
    // and the file still loads.
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    engine::Log::Warning("Save file: profile \"" + name + "\" has " + std::string(what) + " " +
                         std::to_string(value) + ", using " + std::to_string(clamped));
    value = clamped;
}

// Values that index tables later are brought into range here, once, rather than checked at
// every use.
void ClampIndexes(const std::string& name, PlayerData& profile) {
    const int levels = static_cast<int>(PlayerData::kLevels);
    // Levels count from 1 here, so a stored 0 becomes 1 and anything past the last level becomes
    // the last.
    Clamp(profile.currentLevel, 1, levels, name, "current level");
    Clamp(profile.maxAvailableLevel, 1, levels, name, "highest level");
    Clamp(profile.complexity, 0, 2, name, "difficulty");
}

// Copies a checked graph into GameData. It holds references to the graph and to the error text, so
// both must outlive it. Steps report failure by returning false with the error text set, and the
// first failure ends the reading. The data may be half filled by then, so the caller must drop it.
class SaveReader {
public:
    SaveReader(const NrbfGraph& graph, std::string& error) : g_(graph), error_(error) {}

    bool Read(GameData& data) {
        const NrbfObject* root = g_.Find(g_.rootId);
        // Also covers a root id that leads to no object, since IsClass answers false for null.
        if (!IsClass(root, kGameDataClass)) return Fail("the root is not the game's data");
        const auto& members = SaveClasses().gameData->members;
        // Must come before the reads below: once every member is known to exist, the ids member
        // can be dereferenced without another test.
        if (!HasExactly(*root, members.size(),
                        [&](std::size_t i) -> std::string_view { return members[i].name; })) {
            return false;
        }
        // Evaluation stops at the first member that fails, so the error names that one. Only
        // selectedId may be null.
        if (!Int(*root, "musicVolume", data.musicVolume) ||
            !Int(*root, "soundVolume", data.soundVolume) ||
            !Bool(*root, "fullscreen", data.fullscreen) ||
            !Bool(*root, "systemCursor", data.systemCursor) ||
            !String(*root, "selectedId", data.selectedId, true) ||
            !Bool(*root, "isBannerEnabled", data.isBannerEnabled) ||
            !Int(*root, "RatePanelState", data.RatePanelState) ||
            !Int(*root, "LevelsCountToShowRatePanel", data.LevelsCountToShowRatePanel)) {
            return false;
        }
        const NrbfObject* dictionary = g_.Target(*root->Member("ids"));
        // AcceptedClass also lets pairs and comparers through, so the prefix test narrows the
        // answer to a dictionary.
        if (!dictionary || !dictionary->classInfo ||
            !AcceptedClass(dictionary->classInfo->name, {}) ||
            !dictionary->classInfo->name.starts_with(kDictionaryPrefix)) {
            return Fail("ids is not a dictionary of profiles");
        }
        return Profiles(*dictionary, data.ids);
    }

private:
    // Returns false so that a caller can set the text and give up in one statement. It replaces
    // any earlier text.
    bool Fail(const std::string& what) {
        error_ = what;
        return false;
    }

    // Accepts null and answers false for it, so results of Find and Target can be passed in
    // directly. The name has to match in full.
    static bool IsClass(const NrbfObject* o, std::string_view name) {
        return o && o->kind == NrbfObject::Kind::Class && o->classInfo &&
               o->classInfo->name == name;
    }

    // Checks the member names of an object against those nameAt gives for 0 to count - 1, in
    // whatever order the file has them. The object must have a class description, as it is read
    // without a test.
    template <class NameAt>
    bool HasExactly(const NrbfObject& o, std::size_t count, NameAt nameAt) {
        const std::string& cls = o.classInfo->name;
        if (o.classInfo->members.size() != count) {
            return Fail(cls + " has " + std::to_string(o.classInfo->members.size()) +
                        " members, not " + std::to_string(count));
        }
        // With the count equal, every expected name present means no stranger and no twin.
        for (std::size_t i = 0; i < count; ++i) {
            if (!o.Member(nameAt(i))) return Fail(cls + " lacks " + std::string(nameAt(i)));
        }
        return true;
    }

    // Returns null when the member is absent or has another type, with the error already set, so
    // callers only pass the failure on. No conversion is tried: an Int32 where a Single belongs is
    // refused.
    const NrbfValue* Primitive(const NrbfObject& o, std::string_view name, NrbfPrimitive type,
                               const char* typeName) {
        const NrbfValue* v = o.Member(name);
        if (!v || !v->Is(type)) {
            Fail(std::string(name) + " is not " + typeName);
            return nullptr;
        }
        return v;
    }
    bool Int(const NrbfObject& o, std::string_view name, int& out) {
        const NrbfValue* v = Primitive(o, name, NrbfPrimitive::Int32, "an Int32");
        // The target is written only on success, so a failed read leaves it as it was.
        if (v) out = static_cast<int>(v->integer);
        return v != nullptr;
    }
    bool Bool(const NrbfObject& o, std::string_view name, bool& out) {
        const NrbfValue* v = Primitive(o, name, NrbfPrimitive::Boolean, "a Boolean");
        if (v) out = v->integer != 0;
        return v != nullptr;
    }
    bool Float(const NrbfObject& o, std::string_view name, float& out) {
        const NrbfValue* v = Primitive(o, name, NrbfPrimitive::Single, "a Single");
        if (v) out = static_cast<float>(v->real);
        return v != nullptr;
    }
    bool String(const NrbfObject& o, std::string_view name, std::string& out, bool nullAllowed) {
        const NrbfValue* v = o.Member(name);
        // Null is accepted only where the caller allows it, which is the selected profile and not
        // a profile's key. It is then saved again as an empty string, since WriteGameData writes a
        // string object in every case.
        if (v && v->IsNull() && nullAllowed) {
            out.clear();  // an empty selection, as an empty string
            return true;
        }
        // The value holds a reference, and the text is in the object it leads to.
        const NrbfObject* s = v ? g_.Target(*v) : nullptr;
        if (!s || s->kind != NrbfObject::Kind::String)
            return Fail(std::string(name) + " is not a string");
        out = s->text;
        return true;
    }
    // The expected length N comes from the target array itself, so a shorter or longer array in
    // the file is an error and is never padded or cut.
    template <std::size_t N>
    bool IntArray(const NrbfObject& o, std::string_view name, std::array<int, N>& out) {
        const NrbfValue* v = o.Member(name);
        const NrbfObject* a = v ? g_.Target(*v) : nullptr;
        if (!a || a->kind != NrbfObject::Kind::PrimitiveArray ||
            a->elementType.primitive != NrbfPrimitive::Int32) {
            return Fail(std::string(name) + " is not an Int32 array");
        }
        // This check also keeps the loop below within the values that were read.
        if (a->values.size() != N) {
            return Fail(std::string(name) + " holds " + std::to_string(a->values.size()) +
                        " values, not " + std::to_string(N));
        }
        for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<int>(a->values[i].integer);
        return true;
    }

    bool Profile(const NrbfObject& o, PlayerData& data) {
        const auto& fields = PlayerFields();
        if (!HasExactly(o, fields.size(), [&](std::size_t i) { return fields[i].name; }))
            return false;
        // Each member is looked up by its name, and its pointer type picks the matching reader.
        // The first failure has already set the text, which Profiles puts the profile's name in
        // front of.
        for (const PlayerField& f : fields) {
            const bool ok =
                std::visit(Overloaded{
                               [&](bool PlayerData::*m) { return Bool(o, f.name, data.*m); },
                               [&](int PlayerData::*m) { return Int(o, f.name, data.*m); },
                               [&](float PlayerData::*m) { return Float(o, f.name, data.*m); },
                               [&](auto m) { return IntArray(o, f.name, data.*m); },
                           },
                           f.field);
            if (!ok) return false;
        }
        return true;
    }

    bool Profiles(const NrbfObject& dictionary, PlayerDataDictionary& ids) {
        // A dictionary that was never filled is written without its pairs.
        const std::size_t count = dictionary.classInfo->members.size();
        // Limits the count to what kNames can serve. With 3 members only its first three names are
        // asked for, so the one left out can only be KeyValuePairs.
        if (count != 3 && count != 4)
            return Fail("the profile dictionary has " + std::to_string(count) + " members");
        static constexpr std::string_view kNames[] = {"Version", "Comparer", "HashSize",
                                                      "KeyValuePairs"};
        if (!HasExactly(dictionary, count, [](std::size_t i) { return kNames[i]; })) return false;
        // Both numbers must be there with the right type, but their values are dropped: the
        // profiles are counted from the array itself.
        int ignored = 0;
        if (!Int(dictionary, "Version", ignored) || !Int(dictionary, "HashSize", ignored))
            return false;
        const NrbfValue* comparer = dictionary.Member("Comparer");
        // A null comparer is accepted. Any other has to lead to a class object, which is not used
        // further, since our dictionary compares names itself.
        if (!comparer->IsNull()) {
            const NrbfObject* c = g_.Target(*comparer);
            if (!c || c->kind != NrbfObject::Kind::Class)
                return Fail("the profile comparer is not a class");
        }
        const NrbfValue* pairs = dictionary.Member("KeyValuePairs");
        // Success with no profiles added, either because the dictionary has just three members or
        // because the pairs are null.
        if (!pairs || pairs->IsNull()) return true;
        const NrbfObject* array = g_.Target(*pairs);
        if (!array || array->kind != NrbfObject::Kind::Array)
            return Fail("the profiles are not an array");
        // Checked before the loop, so a file with too many profiles is refused as a whole rather
        // than cut short.
        if (array->values.size() > static_cast<std::size_t>(kMaxProfiles)) {
            return Fail(std::to_string(array->values.size()) + " profiles, more than " +
                        std::to_string(kMaxProfiles));
        }
        // Profiles are added in file order, which is the order the dictionary then keeps.
        for (const NrbfValue& element : array->values) {
            const NrbfObject* pair = g_.Target(element);
            if (!pair || !pair->classInfo || !pair->classInfo->name.starts_with(kPairPrefix)) {
                return Fail("a profile entry is not a name and profile pair");
            }
            if (!HasExactly(*pair, 2, [](std::size_t i) { return i == 0 ? "key" : "value"; }))
                return false;
            std::string name;
            if (!String(*pair, "key", name, false)) return false;
            const NrbfObject* profile = g_.Target(*pair->Member("value"));
            // A null profile fails here as well, and the message can already name it because the
            // key was read first.
            if (!IsClass(profile, kPlayerDataClass))
                return Fail("profile \"" + name + "\" is not a profile");
            // Made anew for every entry, so nothing carries over from the profile before.
            PlayerData data;
            // The new text is put together from error_ before Fail replaces it, so the inner
            // reason survives: profile "A": currentLevel is not an Int32.
            if (!Profile(*profile, data)) return Fail("profile \"" + name + "\": " + error_);
            // Has to run before Add, which stores a copy of the profile.
            ClampIndexes(name, data);
            // Add refuses a name it already holds, and here that rejects the whole file instead of
            // choosing one of the two.
            if (!ids.Add(name, data)) return Fail("profile \"" + name + "\" appears twice");
        }
        return true;
    }

    const NrbfGraph& g_;
    std::string& error_;
};

}  // namespace

std::optional<std::string> WriteGameData(const GameData& data) {
    const Classes& classes = SaveClasses();
    GraphBuilder b;
    // Ids follow the order of the calls: root 1, selected name 2, dictionary 3, comparer 4, pair
    // array 5. The first profile then gets -6 for its pair, 7 for its name, 8 for the profile and
    // 9 for its first array.
    const NrbfId rootId = b.NewId();
    b.graph.rootId = rootId;
    NrbfObject root = GraphBuilder::Instance(rootId, classes.gameData);
    const NrbfId selected = b.String(data.selectedId);

    NrbfObject dictionary = GraphBuilder::Instance(b.NewId(), classes.dictionary);
    NrbfObject comparer = GraphBuilder::Instance(b.NewId(), classes.comparer);
    NrbfObject pairs;
    pairs.kind = NrbfObject::Kind::Array;
    pairs.id = b.NewId();
    pairs.elementType = NrbfType::SystemClass(classes.pairName);
    data.ids.ForEach([&](const std::string& name, const PlayerData& profile) {
        // Pairs are value types: negative ids and written inside the array, as the platform does.
        NrbfObject pair = GraphBuilder::Instance(-b.NewId(), classes.pair);
        pair.inlineValue = true;
        // Values in braces are evaluated from left to right, so the name takes its id before the
        // profile does, and the two stand in the order of the pair's members, key and value.
        pair.values = {NrbfValue::Ref(b.String(name)), NrbfValue::Ref(WriteProfile(b, profile))};
        pairs.values.push_back(NrbfValue::Ref(b.Add(std::move(pair))));
    });
    const int count = data.ids.Count();
    // The profile count is written as Version too. With no profiles the array is still written,
    // empty, beside a HashSize of 0.
    dictionary.values = {NrbfValue::Int32(count), NrbfValue::Ref(comparer.id),
                         NrbfValue::Int32(HashSize(count)), NrbfValue::Ref(pairs.id)};
    // The order must be that of the root's members in SaveClasses, as nothing here carries a name.
    // The dictionary is given by its id and joins the graph further down.
    root.values = {NrbfValue::Int32(data.musicVolume),
                   NrbfValue::Int32(data.soundVolume),
                   NrbfValue::Bool(data.fullscreen),
                   NrbfValue::Bool(data.systemCursor),
                   NrbfValue::Ref(selected),
                   NrbfValue::Ref(dictionary.id),
                   NrbfValue::Bool(data.isBannerEnabled),
                   NrbfValue::Int32(data.RatePanelState),
                   NrbfValue::Int32(data.LevelsCountToShowRatePanel)};
    // The containers are added last because adding moves them away; their values have to be
    // complete and their ids read by then.
    b.Add(std::move(root));
    b.Add(std::move(dictionary));
    b.Add(std::move(comparer));
    b.Add(std::move(pairs));
    // The format writer's result is passed on as it is, so an empty one tells the caller that
    // nothing was produced.
    return formats::NrbfWrite(b.graph);
}

std::optional<GameData> ReadGameData(std::string_view bytes, std::string& error) {
    formats::NrbfLimits limits;
    // Ours are a few kilobytes; these leave room and still stop a hostile file early.
    limits.maxBytes = 1u << 20;
    limits.maxStringBytes = 4096;
    // A profile has 41 members, so the list in PlayerFields can grow to 64 before this limit has
    // to be raised.
    limits.maxMembers = 64;
    // The longest Int32 array of a profile and the array of profile pairs both have to fit within
    // this.
    limits.maxArrayLength = 256;
    limits.maxObjects = 4096;
    limits.maxValues = 1u << 15;
    // A class this function does not know is turned down by the format reader, before SaveReader
    // sees the graph.
    limits.acceptClass = AcceptedClass;
    formats::NrbfReader reader(limits);
    const std::optional<NrbfGraph> graph = reader.Read(bytes);
    if (!graph) {
        // Failures in the bytes themselves are described by the format reader, failures in the
        // content by SaveReader; the caller gets both through the same string.
        error = reader.Error();
        return std::nullopt;
    }
    GameData data;
    // The data is local and given up on failure, so a half-read state never reaches the caller.
    if (!SaveReader(*graph, error).Read(data)) return std::nullopt;
    // Removes text left from an earlier call. Values that were brought into range are reported in
    // the log only and do not count as an error.
    error.clear();
    return data;
}

}  // namespace game

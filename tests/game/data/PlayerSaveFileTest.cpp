// The save file's bytes: what we write, what we read, and what we refuse.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "formats/NrbfTestBytes.h"
#include "game/data/GameData.h"
#include "game/data/PlayerTestData.h"

namespace {

using game::GameData;
using game::PlayerData;
using namespace nrbf_test;

// The reader's message goes into a local first, so callers that don't want it pass nothing. A
// given string is overwritten on success as well as on refusal.
std::optional<GameData> Read(const std::string& bytes, std::string* error = nullptr) {
    std::string e;
    auto d = game::ReadGameData(bytes, e);
    if (error) *error = e;
    return d;
}

// Zero, one and six profiles cover an empty dictionary, a single entry and the largest number a
// file may hold; seven are refused further down.
TEST(PlayerSaveFile, RoundTripsEveryField) {
    for (const int profiles : {0, 1, 6}) {
        const GameData data = player_test::FullGameData(profiles);
        const auto bytes = game::WriteGameData(data);
        ASSERT_TRUE(bytes);
        std::string error;
        const auto back = Read(*bytes, &error);
        ASSERT_TRUE(back) << profiles << " profiles: " << error;
        EXPECT_TRUE(*back == data) << profiles << " profiles";
        // Keys come back as a vector, so this also checks that the profiles keep their order.
        EXPECT_EQ(back->ids.Keys(), data.ids.Keys());
        // Writing the data read back must give identical bytes, so a load followed by a save
        // doesn't alter the file. Both sides are optionals, and a failed second write would
        // compare unequal.
        EXPECT_EQ(game::WriteGameData(*back), bytes);
    }
}

TEST(PlayerSaveFile, NamesTheClassesAndMembersAsTheFormatHasThem) {
    const auto bytes = game::WriteGameData(player_test::FullGameData(1));
    ASSERT_TRUE(bytes);
    // The escapes are UTF-8. \xD0\xA1 is the Cyrillic letter that looks like a Latin C, and it is
    // part of the member's name in the file. Each escape ends at the next character that is no hex
    // digit, here the "o" of "ollected".
    for (const char* text :
         {"DevuDariruvEruzuz.GameData", "DevuDariruvEruzuz.PlayerData",
          "LevelsCountToShowRatePanel",
          "System.Collections.Generic.Dictionary`2[[System.String, mscorlib",
          "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib", "KeyValuePairs",
          "amountResources\xD0\xA1ollected", "J\xC3\xA9r\xC3\xB4me"}) {
        EXPECT_NE(bytes->find(text), std::string::npos) << text;
    }
    // The header is one record-type byte and four 32-bit integers: 1 + 4 * 4 = 17 bytes.
    EXPECT_EQ(bytes->substr(0, 17), Bytes().header(1).data());
    EXPECT_EQ(bytes->back(), kMessageEnd);
}

// ---- A save laid out by hand, as the platform's own serializer lays it out ----

enum class Kind { Bool, Int, Float, Array };
// `length` counts only for arrays and stays 0 for the other kinds. For levelStars, HandBuiltSave
// takes the length from the Shape instead.
struct Member {
    const char* name;
    Kind kind;
    int length = 0;
};

// The profile's members in the file's order: the save format, written down independently of the
// code under test.
const std::vector<Member>& ProfileMembers() {
    // A member's position also decides its value: most integers are written as their index and
    // floats as half of it. Moving or inserting an entry therefore shifts the numbers that
    // ReadsAFileLaidOutByHand expects, such as 12 for humoristFullCount.
    static const std::vector<Member> members = {
        {"tutorialEnabled", Kind::Bool},
        {"dialogEnabled", Kind::Bool},
        {"currentLevel", Kind::Int},
        {"maxAvailableLevel", Kind::Int},
        {"levelStars", Kind::Array, 59},
        {"achievements", Kind::Array, 15},
        {"comicsShowed", Kind::Array, 7},
        {"collectionitemUnlock", Kind::Array, 14},
        {"inventoryitemUnlock", Kind::Array, 76},
        {"inventoryitemOrder", Kind::Array, 24},
        {"maxComplexityStarslevels", Kind::Array, 59},
        {"artefacts", Kind::Array, 30},
        {"humoristFullCount", Kind::Int},
        {"workerFullCount", Kind::Int},
        {"healerFullCount", Kind::Int},
        {"gardentreeFullCount", Kind::Int},
        {"repairbuildingFullCount", Kind::Int},
        {"trollFullCount", Kind::Int},
        {"gremlinFullCount", Kind::Int},
        {"wizardFullCount", Kind::Int},
        {"complexity", Kind::Int},
        {"chestProductOpen", Kind::Int},
        {"bridgeRestore", Kind::Int},
        {"amountResources\xD0\xA1ollected", Kind::Int},
        {"crashbuildenabled", Kind::Int},
        {"crash_minTime", Kind::Float},
        {"crash_maxTime", Kind::Float},
        {"diseaseEnabled", Kind::Int},
        {"disease_minTime", Kind::Float},
        {"disease_maxTime", Kind::Float},
        {"resource1_level", Kind::Int},
        {"resource2_level", Kind::Int},
        {"resource3_level", Kind::Int},
        {"resource4_level", Kind::Int},
        {"resource1_value", Kind::Int},
        {"resource2_value", Kind::Int},
        {"resource3_value", Kind::Int},
        {"resource4_value", Kind::Int},
        {"artefactEnabled", Kind::Int},
        {"startArtefact_Time", Kind::Float},
        {"showArtefact_Time", Kind::Float},
    };
    return members;
}

// What a test may change in the hand-built file.
struct Shape {
    std::string rootClass = "DevuDariruvEruzuz.GameData";
    // Only "Int32" is looked for; any other text gives a Boolean. The value's width follows the
    // type, so the file stays well formed either way.
    std::string fullscreenType = "Boolean";  // or "Int32"
    std::vector<std::string> names = {"Anna", "Bo"};
    // When false, the first key gets a string record of its own, with id 20, in place of a
    // reference to string 3.
    bool selectedIsFirstKey = true;  // the selection and the first key are one string object
    bool withPairs = true;           // false: a dictionary never filled, written without its pairs
    // Sets both the declared length and the number of values written, so a wrong length is the
    // only thing wrong with the file.
    int levelStarsLength = 59;
    // This and `complexity` apply to the first profile; later ones get 1 for both.
    int currentLevel = 5;
    int complexity = 2;
    // Written as an Int32 of value 0 after the regular members; empty means no extra member.
    std::string extraProfileMember;  // appended to the profile's members
    std::string pairValueClass = "DevuDariruvEruzuz.PlayerData";
    // Every pair then holds a null record, and the profiles and their arrays are left out, as
    // nothing refers to them.
    bool nullPairValue = false;
    // String 3 is then not written, so use this only where no first key refers to it: without
    // pairs or names, or with selectedIsFirstKey off.
    bool selectedNull = false;  // no selection: a null record
};

const std::string kLib = "GameCode, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kStr =
    "System.String, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Must stay below kLib and kStr: globals in one source file are initialised in the order they are
// defined.
const std::string kArgs = "[[" + kStr + "],[DevuDariruvEruzuz.PlayerData, " + kLib + "]]";

// Builds the stream record by record. Objects refer to each other by id, often before the target
// is written. Ids are 1 for the root, 2 the library, 3 the selected name, 4 the dictionary, 5 its
// comparer, 6 the pair array, -10 - i the pairs, 20 + i the keys, 30 + i the profiles and 100 + 10
// * i onwards their arrays. More than ten names would make key ids run into profile ids.
std::string HandBuiltSave(const Shape& s) {
    Bytes b;
    b.header(1).library(2, kLib);
    // Id 1 is the root named in the header. The 9 must match the names that follow, since the
    // reader has no other sign of where they end.
    b.u8(kClassWithMembersAndTypes).i32(1).str(s.rootClass).i32(9);
    for (const char* n :
         {"musicVolume", "soundVolume", "fullscreen", "systemCursor", "selectedId", "ids",
          "isBannerEnabled", "RatePanelState", "LevelsCountToShowRatePanel"}) {
        b.str(n);
    }
    b.u8(kBtPrimitive)
        .u8(kBtPrimitive)
        .u8(kBtPrimitive)
        .u8(kBtPrimitive)
        .u8(kBtString)
        .u8(kBtSystemClass);
    b.u8(kBtPrimitive).u8(kBtPrimitive).u8(kBtPrimitive);
    const bool intFullscreen = s.fullscreenType == "Int32";
    // Extra type information follows once all nine type bytes are out, in member order. A string
    // has none, so the list goes from the four primitives straight to the dictionary's class name.
    b.u8(kPtInt32).u8(kPtInt32).u8(intFullscreen ? kPtInt32 : kPtBoolean).u8(kPtBoolean);
    b.str("System.Collections.Generic.Dictionary`2" + kArgs);
    b.u8(kPtBoolean).u8(kPtInt32).u8(kPtInt32).i32(2);
    b.i32(80).i32(60);
    if (intFullscreen) {
        b.i32(1);
    } else {
        b.u8(1);
    }
    b.u8(0);
    if (s.selectedNull) {
        b.u8(kNull);
    } else {
        // An empty name list has no first element to read, hence the check.
        b.u8(kString).i32(3).str(s.names.empty() ? "" : s.names[0]);
    }
    // A forward reference: the dictionary is written after the root's last value.
    b.u8(kMemberReference).i32(4);
    b.u8(1).i32(0).i32(4);

    const int n = static_cast<int>(s.names.size());
    b.u8(kSystemClassWithMembersAndTypes)
        .i32(4)
        .str("System.Collections.Generic.Dictionary`2" + kArgs);
    // The count, names, type bytes, type information and values must all agree on whether
    // KeyValuePairs is there, so `withPairs` is tested at each of them.
    b.i32(s.withPairs ? 4 : 3).str("Version").str("Comparer").str("HashSize");
    if (s.withPairs) b.str("KeyValuePairs");
    b.u8(kBtPrimitive).u8(kBtSystemClass).u8(kBtPrimitive);
    if (s.withPairs) b.u8(kBtSystemClass);
    b.u8(kPtInt32)
        .str("System.Collections.Generic.GenericEqualityComparer`1[[" + kStr + "]]")
        .u8(kPtInt32);
    if (s.withPairs) b.str("System.Collections.Generic.KeyValuePair`2" + kArgs + "[]");
    b.i32(n).u8(kMemberReference).i32(5).i32(s.withPairs ? 3 : 0);
    if (s.withPairs) b.u8(kMemberReference).i32(6);
    b.u8(kSystemClassWithMembersAndTypes)
        .i32(5)
        .str("System.Collections.Generic.GenericEqualityComparer`1[[" + kStr + "]]")
        .i32(0);
    if (!s.withPairs) return b.end().data();

    b.u8(kBinaryArray)
        .i32(6)
        .u8(0)
        .i32(1)
        .i32(n)
        .u8(kBtSystemClass)
        .str("System.Collections.Generic.KeyValuePair`2" + kArgs);
    // The first pair describes its class in full. Later ones name only their own id and that of
    // the pair to copy the layout from: the second is -11, laid out like -10.
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            b.u8(kSystemClassWithMembersAndTypes)
                .i32(-10)
                .str("System.Collections.Generic.KeyValuePair`2" + kArgs);
            b.i32(2)
                .str("key")
                .str("value")
                .u8(kBtString)
                .u8(kBtClass)
                .str("DevuDariruvEruzuz.PlayerData")
                .i32(2);
        } else {
            b.u8(kClassWithId).i32(-10 - i).i32(-10);
        }
        if (i == 0 && s.selectedIsFirstKey) {
            b.u8(kMemberReference).i32(3);
        } else {
            b.u8(kString).i32(20 + i).str(s.names[static_cast<std::size_t>(i)]);
        }
        if (s.nullPairValue) {
            b.u8(kNull);
        } else {
            b.u8(kMemberReference).i32(30 + i);
        }
    }
    const auto& members = ProfileMembers();
    const int count = static_cast<int>(members.size()) + (s.extraProfileMember.empty() ? 0 : 1);
    for (int i = 0; i < n && !s.nullPairValue; ++i) {
        if (i == 0) {
            b.u8(kClassWithMembersAndTypes).i32(30).str(s.pairValueClass).i32(count);
            for (const Member& m : members) b.str(m.name);
            if (!s.extraProfileMember.empty()) b.str(s.extraProfileMember);
            // Arrays carry an element type just as primitives carry their own, so every member
            // gets a byte in the loop after this one; arrays land on kPtInt32 there.
            for (const Member& m : members)
                b.u8(m.kind == Kind::Array ? kBtPrimitiveArray : kBtPrimitive);
            if (!s.extraProfileMember.empty()) b.u8(kBtPrimitive);
            for (const Member& m : members) {
                b.u8(m.kind == Kind::Bool    ? kPtBoolean
                     : m.kind == Kind::Float ? kPtSingle
                                             : kPtInt32);
            }
            if (!s.extraProfileMember.empty()) b.u8(kPtInt32);
            b.i32(2);
        } else {
            b.u8(kClassWithId).i32(30 + i).i32(30);
        }
        // Numbers the arrays within one profile. The loop that writes them counts again from 0
        // over the same member list, so the ids meet: the second profile's levelStars is 110, its
        // achievements 111 and its artefacts 117.
        int array = 0;
        for (std::size_t m = 0; m < members.size(); ++m) {
            const std::string name = members[m].name;
            switch (members[m].kind) {
                case Kind::Bool:
                    b.u8(name == "tutorialEnabled" && i == 0 ? 0 : 1);
                    break;
                case Kind::Int:
                    // Outside the named cases the value is the member's index, so a reader that
                    // mixes up two members gets a wrong number: wizardFullCount is 19,
                    // resource4_value 37.
                    b.i32(name == "currentLevel"        ? (i == 0 ? s.currentLevel : 1)
                          : name == "complexity"        ? (i == 0 ? s.complexity : 1)
                          : name == "maxAvailableLevel" ? 7
                                                        : static_cast<int>(m));
                    break;
                case Kind::Float:
                    // Halves are exact in a float, so the test can compare with ==: crash_minTime,
                    // at index 25, is 12.5.
                    b.f32(0.5f * static_cast<float>(m));
                    break;
                case Kind::Array:
                    b.u8(kMemberReference).i32(100 + 10 * i + array++);
                    break;
            }
        }
        if (!s.extraProfileMember.empty()) b.i32(0);
    }
    for (int i = 0; i < n && !s.nullPairValue; ++i) {
        int array = 0;
        for (const Member& m : members) {
            if (m.kind != Kind::Array) continue;
            const bool stars = std::string(m.name) == "levelStars";
            const int length = stars ? s.levelStarsLength : m.length;
            b.u8(kArraySinglePrimitive).i32(100 + 10 * i + array++).i32(length).u8(kPtInt32);
            // levelStars holds 3, 2, 1 and then -1 to the end. The other arrays alternate 0 and 1,
            // which makes artefacts[29] 1.
            for (int j = 0; j < length; ++j) b.i32(stars ? (j < 3 ? 3 - j : -1) : j % 2);
        }
    }
    return b.end().data();
}

TEST(PlayerSaveFile, ReadsAFileLaidOutByHand) {
    std::string error;
    const auto d = Read(HandBuiltSave(Shape()), &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->musicVolume, 80);
    EXPECT_EQ(d->soundVolume, 60);
    EXPECT_TRUE(d->fullscreen);
    EXPECT_FALSE(d->systemCursor);
    EXPECT_EQ(d->selectedId, "Anna");
    EXPECT_TRUE(d->isBannerEnabled);
    EXPECT_EQ(d->RatePanelState, 0);
    EXPECT_EQ(d->LevelsCountToShowRatePanel, 4);
    // An ASSERT, because the results of Find are dereferenced below and both names must be
    // present.
    ASSERT_EQ(d->ids.Keys(), (std::vector<std::string>{"Anna", "Bo"}));
    const PlayerData& anna = *d->ids.Find("Anna");
    EXPECT_FALSE(anna.tutorialEnabled);
    EXPECT_TRUE(anna.dialogEnabled);
    EXPECT_EQ(anna.currentLevel, 5);
    EXPECT_EQ(anna.maxAvailableLevel, 7);
    EXPECT_EQ(anna.levelStars[0], 3);
    EXPECT_EQ(anna.levelStars[2], 1);
    EXPECT_EQ(anna.levelStars[3], -1);
    EXPECT_EQ(anna.achievements[1], 1);
    EXPECT_EQ(anna.artefacts[29], 1);
    EXPECT_EQ(anna.humoristFullCount, 12);
    EXPECT_EQ(anna.wizardFullCount, 19);
    EXPECT_EQ(anna.complexity, 2);
    // The C in this member's name is the Cyrillic letter; one typed as Latin is a different
    // identifier and doesn't compile.
    EXPECT_EQ(anna.amountResourcesСollected, 23);
    EXPECT_EQ(anna.crash_minTime, 12.5f);
    EXPECT_EQ(anna.showArtefact_Time, 20.0f);
    EXPECT_EQ(anna.resource4_value, 37);
    const PlayerData& bo = *d->ids.Find("Bo");
    EXPECT_TRUE(bo.tutorialEnabled);
    EXPECT_EQ(bo.currentLevel, 1);
    EXPECT_EQ(bo.complexity, 1);
}

// The dictionary has three members and no pair array, and the null selection must read as an empty
// name.
TEST(PlayerSaveFile, ReadsADictionaryThatWasNeverFilled) {
    Shape s;
    s.names = {};
    s.withPairs = false;
    s.selectedNull = true;
    std::string error;
    const auto d = Read(HandBuiltSave(s), &error);
    ASSERT_TRUE(d) << error;
    EXPECT_TRUE(d->ids.Empty());
    EXPECT_EQ(d->selectedId, "");
}

TEST(PlayerSaveFile, BringsTableIndexesIntoRange) {
    struct Case {
        int currentLevel, complexity, wantLevel, wantComplexity, warnings;
    };
    // Levels are held to 1..59 and complexity to 0..2, with one warning for each value changed: 0
    // and -1 become 1 and 0, 75 and 3 become 59 and 2, while 59 and 0 pass silently. The file
    // itself is still accepted.
    for (const Case c : {Case{0, -1, 1, 0, 2}, Case{75, 3, 59, 2, 2}, Case{59, 0, 59, 0, 0}}) {
        Shape s;
        s.currentLevel = c.currentLevel;
        s.complexity = c.complexity;
        engine::LogCapture log;
        const auto d = Read(HandBuiltSave(s));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->ids.Find("Anna")->currentLevel, c.wantLevel);
        EXPECT_EQ(d->ids.Find("Anna")->complexity, c.wantComplexity);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "profile \"Anna\""), c.warnings);
    }
}

TEST(PlayerSaveFile, RefusesOtherClassesAndShapes) {
    struct Case {
        const char* name;
        Shape shape;
        const char* error;
    };
    std::vector<Case> cases;
    // Each case starts from a fresh default Shape, so it differs from a readable file only by its
    // own change. `change` is `auto` because every lambda has its own type.
    auto add = [&cases](const char* name, auto change, const char* error) {
        Shape s;
        change(s);
        cases.push_back({name, s, error});
    };
    add(
        "another root class", [](Shape& s) { s.rootClass = "DevuDariruvEruzuz.Other"; },
        "unexpected class DevuDariruvEruzuz.Other");
    add(
        "a hostile class", [](Shape& s) { s.pairValueClass = "System.Diagnostics.Process"; },
        "unexpected class System.Diagnostics.Process");
    add(
        "wrong member type", [](Shape& s) { s.fullscreenType = "Int32"; },
        "fullscreen is not a Boolean");
    add(
        "short array", [](Shape& s) { s.levelStarsLength = 58; },
        "levelStars holds 58 values, not 59");
    add(
        "long array", [](Shape& s) { s.levelStarsLength = 60; },
        "levelStars holds 60 values, not 59");
    // The count includes the extra member: 41 regular ones and "cheats" make 42.
    add(
        "unknown member", [](Shape& s) { s.extraProfileMember = "cheats"; },
        "DevuDariruvEruzuz.PlayerData has 42 members, not 41");
    add(
        "a name twice",
        [](Shape& s) {
            s.names = {"Anna", "Bo", "Bo"};
        },
        "profile \"Bo\" appears twice");
    // One over the limit; six are accepted in RoundTripsEveryField.
    add(
        "seven profiles", [](Shape& s) { s.names = {"a", "b", "c", "d", "e", "f", "g"}; },
        "7 profiles, more than 6");
    add(
        "a profile missing", [](Shape& s) { s.nullPairValue = true; },
        "profile \"Anna\" is not a profile");
    // EXPECT lets the remaining cases run after a failure, and the case name tells them apart. The
    // expected text may be just a part of the message.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Read(HandBuiltSave(c.shape), &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // A well-formed stream whose root object is a plain string, so the refusal comes from the kind
    // of root and not from broken bytes.
    EXPECT_FALSE(Read(Bytes().header(1).u8(kString).i32(1).str("x").end().data(), &error));
    EXPECT_EQ(error, "the root is not the game's data");
}

}  // namespace

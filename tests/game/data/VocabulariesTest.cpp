// Counts, gaps and name round trips of the vocabularies, which the file formats depend on.
#include <gtest/gtest.h>

#include <set>

#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/data/generated/ActTypeRaw.h"

namespace game {
namespace {

// Pins the numeric values of the enum tables: the template walks one enum's entries and checks
// their number, ends, gaps and name lookups, and the tests feed it the expected figures or check
// single names. It takes the front and back entries as the lowest and highest value, so a table
// must begin and end with those. Every value between the ends must either have a name or be listed
// as a gap. The tests share no state and can run in any order.
template <class E>
void ExpectVocabulary(size_t count, int first, int last, std::set<int> gaps) {
    const auto entries = EnumTraits<E>::Entries();
    // Fatal, so an empty table stops here when a nonzero count is expected, before front() and
    // back() are called on it.
    ASSERT_EQ(entries.size(), count);
    EXPECT_EQ(static_cast<int>(entries.front().value), first);
    EXPECT_EQ(static_cast<int>(entries.back().value), last);
    std::set<int> values;
    for (const auto& e : entries) {
        values.insert(static_cast<int>(e.value));
        // Round trip name -> value -> name.
        const auto parsed = EnumFromName<E>(e.name);
        // Fatal, because the next check dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << e.name;
        EXPECT_EQ(*parsed, e.value) << e.name;
        EXPECT_EQ(EnumName(e.value), e.name);
    }
    // The set drops repeats, so two names for one value leave it smaller than the entry count.
    EXPECT_EQ(values.size(), count) << "a value is named twice";
    for (int v = first; v <= last; ++v) {
        // Works both ways: a missing value that is not listed as a gap fails, and so does a listed
        // gap that has a name.
        EXPECT_EQ(values.count(v) == 0, gaps.count(v) == 1) << "value " << v;
        if (gaps.count(v)) {
            // A value without a name prints as its bare number, so 63 cast to ObjectType must give
            // "63".
            EXPECT_EQ(ToString(static_cast<E>(v)), std::to_string(v));
            EXPECT_FALSE(IsDefined(static_cast<E>(v)));
        }
    }
}

// Both ends are included, so Range(336, 338) holds three values; if a is above b the set is empty.
std::set<int> Range(int a, int b) {
    std::set<int> s;
    for (int v = a; v <= b; ++v) s.insert(v);
    return s;
}

TEST(Vocabularies, CountsAndGaps) {
    // The figures must agree with each other: 0 to 448 is 449 values, and less the 5 gaps that
    // leaves 444 entries. Adding an entry changes the count and either the last value or the gaps.
    ExpectVocabulary<ObjectType>(444, 0, 448, {63, 64, 65, 66, 101});
    ExpectVocabulary<ResourceType>(104, 0, 103, {});
    ExpectVocabulary<ActionType>(14, 0, 13, {});
    // The three ranges hold 320, 3 and 6 values, 329 in all; 0 to 430 is 431 values, which leaves
    // 102 entries.
    std::set<int> envGaps = Range(1, 320);
    envGaps.merge(Range(336, 338));
    envGaps.merge(Range(424, 429));
    ExpectVocabulary<EnvironmentType>(102, 0, 430, envGaps);
    // This enum starts below zero: -7 to 346 is 354 values, less 7 and 2 gaps gives 345.
    std::set<int> taskGaps = Range(38, 44);
    taskGaps.insert({287, 288});
    ExpectVocabulary<TaskType>(345, -7, 346, taskGaps);
    ExpectVocabulary<AchievementType>(16, 0, 15, {});
    ExpectVocabulary<Act_Type_Raw>(692, 0, 691, {});
    ExpectVocabulary<FarmType>(4, 0, 3, {});
    ExpectVocabulary<CollectionType>(15, 0, 14, {});
    ExpectVocabulary<ArtefactType>(31, 0, 30, {});
    ExpectVocabulary<InventoryItemsType>(76, 0, 76, {75});
}

TEST(Vocabularies, ValuesThatFilesRelyOn) {
    struct Case {
        std::string_view name;
        int value;
    };
    // The numbers do not follow the names: Inv_it20 is 266 and Inv_it22 is 267, while Inv_it21 is
    // 368. Sorting or renumbering the enum by name would break these pairs.
    const Case objects[] = {
        {"Obj_Hall", 2},
        {"Obst_Bees", 53},
        {"kObject_Enemy_Gremlin", 54},
        {"Obj_Altar", 62},
        {"Obj_Statue", 67},
        {"Res_Key", 80},
        {"Res_crystalr", 100},
        {"Obst_octopus", 102},
        {"Obj_HealerHouse", 113},
        {"Res_coll_anchor", 119},
        {"Res_coll_wizards_hat", 132},
        {"Obst_coll_anchor", 133},
        {"Coll_wizards_hat", 160},
        {"Obj_Kuvshin", 169},
        {"Obj_chest010_woodautomat", 179},
        {"Obst_inv_it1_castiron_ingot", 180},
        {"Inv_it4_matches", 187},
        {"Res_inv_it5", 192},
        {"Res_inv_it63", 250},
        {"Inv_it5", 251},
        {"Inv_it20", 266},
        {"Inv_it22", 267},
        {"Inv_it63", 308},
        {"Obst_inv_it5", 309},
        {"Obst_inv_it63", 367},
        {"Inv_it21", 368},
        {"Obj_MetalForge", 369},
        {"Obj_AlchemyLab", 370},
        {"Res_inv_it64", 371},
        {"Inv_it70", 384},
        {"Obst_inv_it70", 391},
        {"Obj_uniqobjquest_q1", 392},
        {"Obj_uniqobjquest_q10", 401},
        {"Obst_Stairs01", 402},
        {"Obj_chest011_pond", 405},
        {"Obst_inv_it75", 412},
        {"Res_inv_it75", 417},
        {"kObject_Enemy_Bearsmall", 419},
        {"Obj_NimbusTree", 422},
        {"Inv_it75", 427},
        {"Obj_chest013_pond", 429},
        {"Obj_uniqobjquest_q20", 439},
        {"Obj_artefact", 442},
        {"Obj_uniqobjquest_q25", 447},
        {"Obj_MaxIndex", 448},
    };
    for (const Case& c : objects) {
        // value() throws for an unknown name, so a renamed entry ends the test here instead of
        // being compared.
        EXPECT_EQ(static_cast<int>(EnumFromName<ObjectType>(c.name).value()), c.value) << c.name;
    }
    EXPECT_EQ(static_cast<int>(ResourceType::Res_Healer), 13);
    EXPECT_EQ(static_cast<int>(ResourceType::Res_inv_it4_matches), 31);
    EXPECT_EQ(static_cast<int>(ResourceType::Res_inv_it75), 102);
    EXPECT_EQ(static_cast<int>(ActionType::Acr_Obj_Enable), 9);
    EXPECT_EQ(static_cast<int>(TaskType::plant_tree07), -7);
    EXPECT_EQ(static_cast<int>(TaskType::gather_inv_it70), 286);
    EXPECT_EQ(static_cast<int>(TaskType::remove_inv_it64), 289);
    EXPECT_EQ(static_cast<int>(Act_Type_Raw::act_upgrade_uniqobjquest_q3_1), 545);
    EXPECT_EQ(static_cast<int>(Act_Type_Raw::act_upgrade_uniqobjquest_q12_1), 610);
    EXPECT_EQ(static_cast<int>(Act_Type_Raw::act_upgrade_uniqobjquest_q22_1), 672);
    EXPECT_EQ(static_cast<int>(Act_Type_Raw::act_remove_res_inv_it10), 396);
    EXPECT_EQ(static_cast<int>(EnvironmentType::Env_tree_green_01), 399);
}

TEST(Vocabularies, NamesAreCaseSensitiveAndExact) {
    EXPECT_FALSE(EnumFromName<ObjectType>("obj_hall").has_value());
    EXPECT_FALSE(EnumFromName<ObjectType>("Obj_Hall ").has_value());
    EXPECT_FALSE(EnumFromName<ObjectType>("").has_value());
    // The member is spelled Acr_Obj_Enable, as used above, so this near spelling must not be
    // found.
    EXPECT_FALSE(EnumFromName<ActionType>("Act_Obj_Enable").has_value());
    EXPECT_EQ(ToString(ObjectType::Obj_Mill02), "Obj_Mill02");
    // The first ObjectType is 0, so -4 has no name and comes out as a number with its sign.
    EXPECT_EQ(ToString(static_cast<ObjectType>(-4)), "-4");
}

// A resource and its map pickup share the member name (a dropped resource becomes that pickup).
TEST(Vocabularies, EveryResourceButWorkersHasAPickupOfTheSameName) {
    int withPickup = 0;
    for (const auto& e : EnumTraits<ResourceType>::Entries()) {
        if (e.value == ResourceType::Res_MaxIndex) continue;
        const auto pickup = EnumFromName<ObjectType>(e.name);
        const bool worker = ResourcesAmount::IsWorkerSlot(static_cast<int>(e.value));
        EXPECT_EQ(pickup.has_value(), !worker) << e.name;
        withPickup += pickup.has_value();
    }
    // Of the 104 entries one is skipped, which leaves 103; with 98 pickups, the other five must be
    // worker slots.
    EXPECT_EQ(withPickup, 98);
}

}  // namespace
}  // namespace game

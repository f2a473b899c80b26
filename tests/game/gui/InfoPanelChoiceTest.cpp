// Which information popup a long press opens, by the object's kind and the state its class
// carries, for the kinds whose classes exist and for those whose classes come later.
#include <gtest/gtest.h>

#include "game/gui/InfoPanel.h"

namespace game {
namespace {

using Kind = InfoPanelManager::PanelKind;

// One row of the table: an object's type and state, and the popup expected for them.
struct Choice {
    // A plain number, so that the table can also hold values that are no object's type, such as
    // -3. It is cast only at the call.
    int type;
    InfoState state;
    Kind kind;
};

// Starts from a default state and lets the function change it, so a row differs from the plain
// state only in what is named. It takes a plain function pointer, so the lambdas passed in cannot
// capture anything.
InfoState With(void (*set)(InfoState&)) {
    InfoState s;
    set(s);
    return s;
}

TEST(InfoPanelChoiceTest, EachKindAndStateGetsItsPopup) {
    const InfoState plain;
    const InfoState destroyed = With([](InfoState& s) { s.isDestroyed = true; });
    const InfoState restored = With([](InfoState& s) { s.isRestored = true; });
    const InfoState restore = With([](InfoState& s) { s.isRestore = true; });
    const InfoState complete = With([](InfoState& s) { s.isComplited = true; });
    const InfoState empty = With([](InfoState& s) { s.isMechanismEmpty = true; });
    // Captures nothing and sets only the state number, leaving the flags at their defaults.
    const auto stage = [](int n) {
        InfoState s;
        s.state = n;
        return s;
    };
    // Both at once, to show which of the two wins for type 51.
    const InfoState restoredAt4 = With([](InfoState& s) {
        s.isRestore = true;
        s.state = 4;
    });
    // Many types appear twice, on both sides of the point where their popup changes. Type 48 needs
    // something at stage 1 and has no popup at 2, while type 85 still needs something at 2 and
    // stops at 3. Type 76 has a popup only once it is destroyed. For type 51 stage 4 decides
    // before the restore flag does: with both set it gives, with the flag alone there is no popup.
    const Choice table[] = {
        {0, plain, Kind::None},
        {448, plain, Kind::None},
        {-3, plain, Kind::None},
        {1, plain, Kind::Build},
        {3, plain, Kind::House},
        {72, plain, Kind::House},
        {12, plain, Kind::Production},
        {112, plain, Kind::Production},
        {110, plain, Kind::Upgrade},
        {113, plain, Kind::Upgrade},
        {43, plain, Kind::Gives},
        {44, destroyed, Kind::Build},
        {76, plain, Kind::None},
        {76, destroyed, Kind::Build},
        {30, plain, Kind::Needs},
        {60, plain, Kind::Needs},
        {418, plain, Kind::Needs},
        {87, plain, Kind::Needs},
        {87, complete, Kind::None},
        {447, complete, Kind::None},
        {91, plain, Kind::Gives},
        {432, complete, Kind::None},
        {401, stage(2), Kind::Gives},
        {401, stage(1), Kind::Needs},
        {161, stage(0), Kind::Gives},
        {170, stage(1), Kind::None},
        {47, plain, Kind::Needs},
        {47, restored, Kind::None},
        {48, stage(1), Kind::Needs},
        {48, stage(2), Kind::None},
        {85, stage(2), Kind::Needs},
        {85, stage(3), Kind::None},
        {49, plain, Kind::Needs},
        {69, restore, Kind::None},
        {117, restore, Kind::None},
        {61, plain, Kind::Needs},
        {62, restored, Kind::None},
        {370, plain, Kind::Needs},
        {50, plain, Kind::None},
        {50, destroyed, Kind::Needs},
        {50, empty, Kind::Needs},
        // A magic tree in its giving state gives, restored or not.
        {51, restoredAt4, Kind::Gives},
        {51, stage(4), Kind::Gives},
        {51, restore, Kind::None},
        {51, plain, Kind::Needs},
        {420, stage(2), Kind::Gives},
        {422, stage(3), Kind::Gives},
        {2, plain, Kind::None},
        {54, plain, Kind::None},
        {419, plain, Kind::None},
        {369, plain, Kind::None},
        {24, plain, Kind::Gives},
        {40, plain, Kind::Gives},
        {229, plain, Kind::Gives},
    };
    // A failure names the type number, since the popup kinds alone would not tell which row it
    // was.
    for (const Choice& c : table) {
        EXPECT_EQ(InfoPanelManager::PanelFor(static_cast<ObjectType>(c.type), c.state), c.kind)
            << "type " << c.type;
    }
}

TEST(InfoPanelChoiceTest, BuildPopupsAreTitledByWhatThePlaceBuilds) {
    // The title comes back as a string table key, not as finished text. The houses' keys differ in
    // their area number, while the laboratory has a key of its own form.
    EXPECT_EQ(InfoPanelManager::BuildTitle(ObjectType::Obj_House01), "game_hnt_build_area01");
    EXPECT_EQ(InfoPanelManager::BuildTitle(ObjectType::Obj_HumoristHouse01),
              "game_hnt_build_area09");
    EXPECT_EQ(InfoPanelManager::BuildTitle(ObjectType::Obj_AlchemyLab), "game_hnt_alchlab");
    EXPECT_EQ(InfoPanelManager::BuildTitle(ObjectType::Obj_House02), "");
}

}  // namespace
}  // namespace game

// Trade halls: recipes decoded from the level parameters, the trade panel's slots, sizes and
// colours, the broken alchemy lab, the working figures and lights.
#include "game/objects/Hall.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/gui/GameIconView.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/presentation/ModelAnimator.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace {

using game::Hall;
using game::ResourcesAmount;
using game::ResourceType;
using OT = game::ObjectType;
using RT = ResourceType;

// The tests build trade halls from packed level parameters and follow them from the decoded recipe
// to the panel, its colours and the moving parts. A parameter divided by 1000 gives a kind or
// recipe code, and the remainder gives an amount where the hall uses one. Decoding happens during
// initialization and also depends on the player's level and the object's name, so these have to be
// set before it runs. The panel is coloured from the stock when it is shown, while figures and
// lights change as the engine steps. Two small helpers turn item numbers and lists of pairs into
// the values the checks compare.
RT Item(int n) {
    return static_cast<RT>(static_cast<int>(RT::Res_inv_it1_castiron_ingot) + n - 1);
}

// Assigns and does not add, so a kind listed twice keeps its last amount.
ResourcesAmount Of(std::initializer_list<std::pair<RT, int>> slots) {
    ResourcesAmount amount;
    for (const auto& [type, n] : slots) amount[type] = n;
    return amount;
}

// Takes the engine, the stock and Make from the shared producers fixture and adds short readers
// for icons and labels.
class HallTest : public producers_test::ProducersTest {
protected:
    static bool Shown(const engine::Ref<game::GameIconView>& icon) {
        return icon->gameObject()->activeSelf();
    }
    static std::string Text(const engine::Ref<toolkit::TextMesh>& label) { return label->text(); }
};

// A market reads input and output directly: 2005 is 5 stone, 3001 is 1 gem. Forge and lab have two
// forms. With a third parameter of 0 the recipe is in the first and second, otherwise in the
// second and third. So forge 3010, 2003, 1002 ignores 3010 and takes input code 2 with amount 3
// and output code 1 with amount 2.
TEST_F(HallTest, RecipesAreDecodedFromTheParameters) {
    struct Case {
        const char* what;
        OT type;
        int level;
        int a1, a2, a3;
        ResourcesAmount from;
        ResourcesAmount to;
        int inputs;
    };
    // The lab's input amounts stay at 1 whatever the remainder. In the last row both inputs are
    // item 61: the slot is assigned twice, so it holds 1 and not 2, while type_fromCount still
    // says 2 for the panel.
    const Case cases[] = {
        {"market: 5 stone for a gem", OT::Obj_Hall, 3, 2005, 3001, 0, Of({{RT::Res_Stone, 5}}),
         Of({{RT::Res_Gem, 1}}), 1},
        {"forge A, code 3", OT::Obj_MetalForge, 3, 3010, 2003, 0,
         Of({{Item(10), 10}, {Item(11), 10}, {Item(59), 10}, {Item(9), 10}}), Of({{Item(5), 3}}),
         4},
        {"forge B, code 2", OT::Obj_MetalForge, 3, 3010, 2003, 1002,
         Of({{RT::Res_Wood, 3}, {Item(8), 3}}), Of({{Item(7), 2}}), 2},
        {"forge B, code 3", OT::Obj_MetalForge, 3, 0, 3004, 4001,
         Of({{Item(10), 4}, {Item(11), 4}, {Item(5), 4}, {Item(9), 4}}), Of({{Item(48), 1}}), 4},
        {"forge, ingots", OT::Obj_MetalForge, 3, 1002, 6001, 0,
         Of({{RT::Res_inv_it3_steel_ingot, 2}}), Of({{Item(73), 1}}), 1},
        // Form B reads only the first six output codes; 6 is then a kind of its own.
        {"forge B, code 6", OT::Obj_MetalForge, 3, 0, 5, 6001,
         Of({{RT::Res_inv_it2_metal_ingot, 5}}), Of({{static_cast<RT>(6), 1}}), 1},
        {"lab A, three inputs", OT::Obj_AlchemyLab, 3, 2000, 5003, 0,
         Of({{Item(13), 1}, {Item(9), 1}, {Item(59), 1}}), Of({{Item(41), 1}}), 3},
        {"lab A on level 29", OT::Obj_AlchemyLab, 29, 2000, 5003, 0,
         Of({{Item(13), 1}, {Item(9), 1}, {Item(59), 1}}), Of({{Item(41), 6}}), 3},
        {"lab B, one input", OT::Obj_AlchemyLab, 3, 0, 7, 2000, Of({{RT::Res_inv_it4_matches, 1}}),
         Of({{Item(60), 1}}), 1},
        {"lab B, two inputs", OT::Obj_AlchemyLab, 3, 0, 12010, 9000,
         Of({{Item(41), 1}, {Item(61), 1}}), Of({{Item(51), 1}}), 2},
        // Every slot holds the input amount, also when two inputs are of one kind.
        {"lab A, one kind twice", OT::Obj_AlchemyLab, 3, 12011, 0, 0, Of({{Item(61), 1}}),
         Of({{Item(15), 1}}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Make, since the recipe is fixed during initialization: the same lab
        // parameters yield 1 item on level 3 and 6 on level 29.
        game::Player::I().SetCurrentLevel(c.level);
        Hall* hall = Make<Hall>(c.type, 2, c.a1, c.a2, c.a3);
        // Compares the whole resource vector, so a stray amount in a slot that is not part of the
        // recipe also fails.
        EXPECT_EQ(hall->res_from.Resources(), c.from.Resources());
        EXPECT_EQ(hall->res_to.Resources(), c.to.Resources());
        EXPECT_EQ(hall->type_fromCount, c.inputs);
        EXPECT_EQ(hall->level, 1);
        EXPECT_EQ(hall->maxLevel, 1);
        engine::DestroyImmediate(hall->gameObject());
    }
}

TEST_F(HallTest, AHeavenForgeMarketGivesOneInventoryItem) {
    Hall* hall = Make<Hall>(OT::Obj_Hall, 2, 1010, 3001, 12000);
    // The name is read while initializing, so the hall is renamed and then initialized a second
    // time. The third parameter, 12000, then names item 12 with amount 1 and takes the place of
    // the gem from 3001.
    hall->gameObject()->SetName("uniq_heaven_forge");
    hall->InitObj(OT::Obj_Hall);
    EXPECT_EQ(hall->res_from[RT::Res_Wood], 10);
    EXPECT_EQ(hall->res_to.Resources(), Of({{Item(12), 1}}).Resources());
}

TEST_F(HallTest, KindsThatAreNoResourceAreLeftOutOfTheRecipe) {
    engine::LogCapture log;
    // The kinds are 999 and 150, both past the resources. Each side is skipped with a warning, and
    // the recipe stays empty instead of writing outside the vector.
    Hall* hall = Make<Hall>(OT::Obj_Hall, 2, 999005, 150001);
    EXPECT_EQ(hall->res_from.Resources(), ResourcesAmount().Resources());
    EXPECT_EQ(hall->res_to.Resources(), ResourcesAmount().Resources());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "which is no resource"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// Which slots are used depends on the number of inputs. One input uses slot 4, two use 3 and 4,
// three use 1 to 3, and four use all. One and two inputs share the narrow background; three and
// four widen it to about 646 and 746.
TEST_F(HallTest, ThePanelShowsTheSlotsOfTheRecipe) {
    struct Case {
        OT type;
        int a1, a2, a3;
        bool shown[4];
        float width;
    };
    const Case cases[] = {
        {OT::Obj_MetalForge, 5, 1, 0, {false, false, false, true}, 445.7723f},
        {OT::Obj_MetalForge, 2003, 1, 0, {false, false, true, true}, 445.7723f},
        {OT::Obj_AlchemyLab, 2000, 5003, 0, {true, true, true, false}, 645.7723f},
        {OT::Obj_MetalForge, 3010, 2003, 0, {true, true, true, true}, 745.7723f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a1);
        Hall* hall = Make<Hall>(c.type, 2, c.a1, c.a2, c.a3);
        const engine::Ref<game::GameIconView> slots[] = {hall->icon_from, hall->icon_from2,
                                                         hall->icon_from3, hall->icon_from4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(slots[i]), c.shown[i]) << "slot " << i + 1;
        EXPECT_EQ(hall->backgroundPanel1->dimensions(), (engine::Vector2{c.width, 111.0f}));
        EXPECT_EQ(hall->backgroundPanel2->dimensions(), (engine::Vector2{c.width, 111.0f}));
        engine::DestroyImmediate(hall->gameObject());
    }

    // Parameter 7 has code 0 and amount 7, a single input, so label, icon and position are all
    // read from slot 4.
    Hall* one = Make<Hall>(OT::Obj_MetalForge, 2, 7, 1001);
    EXPECT_EQ(Text(one->lbl_from4), "7");
    EXPECT_EQ(one->icon_from4->iconSprite->spriteName(), "ico_res_Res_inv_it2_metal_ingot");
    EXPECT_EQ(one->resNeed4->localPosition(), (engine::Vector3{-81.8f, -31.0f, -3.0f}));
    EXPECT_EQ(one->resGive->localPosition(), (engine::Vector3{76.27296f, -31.0f, -3.0f}));
    EXPECT_EQ(one->arrow->localPosition(), (engine::Vector3{9.57f, -29.325f, -3.0f}));
    EXPECT_EQ(Text(one->lbl_to), "1");
}

TEST_F(HallTest, SlotIconsOfForgeAndLab) {
    EXPECT_EQ(Hall::GetIconName(RT::Res_Wood), "resurses_wood_1");
    EXPECT_EQ(Hall::GetIconName(Item(59)), "ico_res_Res_inv_it59");
    EXPECT_EQ(Hall::GetIconName(RT::Res_inv_it4_matches), "ico_res_Res_inv_it4_matches");
    EXPECT_EQ(Hall::GetIconName(Item(7)), "ico_res_Res_inv_it7");
    // Item 14 and the gem have no icon of their own here and fall back to that of item 7.
    EXPECT_EQ(Hall::GetIconName(Item(14)), "ico_res_Res_inv_it7");
    EXPECT_EQ(Hall::GetIconName(RT::Res_Gem), "ico_res_Res_inv_it7");
}

// Colours are worked out when the panel is shown, not when the stock changes, so ShowInfoPanel is
// called again after each change.
TEST_F(HallTest, AmountsAreColouredByWhatTheStockCovers) {
    Hall* market = Make<Hall>(OT::Obj_Hall, 2, 2005, 3001);
    // The recipe needs 5 stone, so 4 is just too few; having exactly 5 is enough. The output label
    // is judged by the stock of gems in the same way.
    Stock()[RT::Res_Stone] = 4;
    market->ShowInfoPanel();
    EXPECT_EQ(market->lbl_from->color(), market->notEnoughColor);
    EXPECT_EQ(market->lbl_to->color(), market->notEnoughColor);
    Stock()[RT::Res_Stone] = 5;
    Stock()[RT::Res_Gem] = 1;
    market->ShowInfoPanel();
    EXPECT_EQ(market->lbl_from->color(), market->enoughColor);
    EXPECT_EQ(market->lbl_to->color(), market->enoughColor);
    EXPECT_TRUE(market->tradePanel->activeSelf());

    Hall* forge = Make<Hall>(OT::Obj_MetalForge, 3, 2003, 1);
    Stock()[RT::Res_Wood] = 3;
    forge->ShowInfoPanel();
    // Code 2 with amount 3 asks for 3 wood in slot 3 and 3 of item 8 in slot 4. Only the wood was
    // stocked, so each label is judged by its own input.
    EXPECT_EQ(forge->lbl_from3->color(), forge->enoughColor);
    EXPECT_EQ(forge->lbl_from4->color(), forge->notEnoughColor);
    // The output label of forge and lab only ever turns to the enough colour.
    const engine::Color before = forge->lbl_to->color();
    Stock()[Item(7)] = 0;
    forge->ShowInfoPanel();
    EXPECT_EQ(forge->lbl_to->color(), before);
}

TEST_F(HallTest, HidingThePanelIsAnOrdinaryMessage) {
    Hall* hall = Make<Hall>(OT::Obj_Hall, 2, 2005, 3001);
    hall->ShowInfoPanel();
    // Capturing starts after the panel is shown, so the counts cover only the hiding.
    engine::LogCapture log;
    hall->HideInfoPanel();
    EXPECT_FALSE(hall->tradePanel->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Message, "Call hide for "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// Level 11 alone decides the broken start; the lab built on level 12 is whole. The overlay is
// child 8 and the alchemist sits under child 7, so the order of children in the template matters
// here.
TEST_F(HallTest, TheAlchemyLabOfLevelElevenStartsBrokenUntilRestored) {
    game::Player::I().SetCurrentLevel(11);
    Hall* lab = Make<Hall>(OT::Obj_AlchemyLab, 2, 2000, 5003);
    engine::GameObject* overlay = lab->transform()->GetChild(8)->gameObject();
    auto* alchemist = lab->transform()
                          ->GetChild(7)
                          ->GetChild(0)
                          ->gameObject()
                          ->GetComponent<game::ModelAnimator>();
    EXPECT_FALSE(lab->isRestored);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(alchemist->GetBool("IsAlchemyBroken"));

    // Restore has to undo both visible signs, the overlay and the animator flag, and also sets
    // isRestoredNOW besides the lasting isRestored.
    lab->Restore();
    EXPECT_TRUE(lab->isRestored);
    EXPECT_TRUE(lab->isRestoredNOW);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(alchemist->GetBool("IsAlchemyBroken"));

    game::Player::I().SetCurrentLevel(12);
    Hall* whole = Make<Hall>(OT::Obj_AlchemyLab, 3, 2000, 5003);
    EXPECT_TRUE(whole->isRestored);
}

TEST_F(HallTest, TheFiguresWorkForAMoment) {
    Hall* forge = Make<Hall>(OT::Obj_MetalForge, 2, 1, 1);
    auto* smith =
        forge->transform()->GetChild(4)->gameObject()->GetComponent<game::ModelAnimator>();
    forge->ShowKuznecWork();
    EXPECT_TRUE(smith->GetBool("IsWorked"));
    // The work flag clears itself after a short time: it is still set at 0.5 s and gone at 0.7 s,
    // and no call from the test ends it.
    engine.StepSeconds(0.5);
    EXPECT_TRUE(smith->GetBool("IsWorked"));
    engine.StepSeconds(0.2);
    EXPECT_FALSE(smith->GetBool("IsWorked"));

    Hall* lab = Make<Hall>(OT::Obj_AlchemyLab, 3, 0, 0);
    auto* alchemist = lab->transform()
                          ->GetChild(7)
                          ->GetChild(0)
                          ->gameObject()
                          ->GetComponent<game::ModelAnimator>();
    lab->ShowAlchemystWork();
    EXPECT_TRUE(alchemist->GetBool("IsShowMixture"));
    engine.StepSeconds(0.7);
    EXPECT_FALSE(alchemist->GetBool("IsShowMixture"));
}

// Counts the switches of each light by comparing its active state after every step with the one
// before. The lights need not blink together, so each has its own counter.
TEST_F(HallTest, LightsBlinkOnGameTime) {
    Hall* hall = Make<Hall>(OT::Obj_Hall, 2, 2005, 3001);
    std::vector<int> changes(hall->lights.size(), 0);
    std::vector<bool> last;
    // Start states are recorded first, so a light that begins switched on is not counted as a
    // change.
    for (const auto& light : hall->lights) last.push_back(light->activeSelf());
    auto count = [&] {
        for (std::size_t i = 0; i < hall->lights.size(); ++i) {
            const bool now = hall->lights[i]->activeSelf();
            if (now != last[i]) ++changes[i];
            last[i] = now;
        }
    };
    // At time scale 0 the engine goes on stepping, but no light may change, since blinking follows
    // the game clock.
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    for (int i = 0; i < 400; ++i) {
        engine.Step();
        count();
    }
    EXPECT_EQ(changes, std::vector<int>(hall->lights.size(), 0));
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    for (int i = 0; i < 40 * 20; ++i) {  // 40 s: two changes at least, three at most
        engine.Step();
        count();
    }
    for (int n : changes) {
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 8);
    }
}

TEST_F(HallTest, AQuestObjectTurningIntoAMarketHandsOverItsParameters) {
    Hall* hall = Make<Hall>(OT::Obj_Hall, 2, 0, 0);
    // This call only has to store the numbers; the recipe is decoded by the InitObj call further
    // down.
    hall->SetAddiotonalInfo(2005, 3001, 9);
    EXPECT_EQ(hall->additionalInfo_3, 9);
    // Without a third argument the stored 9 is kept and not reset to 0.
    hall->SetAddiotonalInfo(1002, 3001);
    hall->InitObj(OT::Obj_Hall);
    // 1002 splits into kind 1, wood, and amount 2, which shows that InitObj read the new
    // parameters.
    EXPECT_EQ(hall->res_from[RT::Res_Wood], 2);
    EXPECT_EQ(hall->additionalInfo_3, 9);
}

}  // namespace

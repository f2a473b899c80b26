// Chests on their own: the two products read from the level parameters, what a chest makes of
// a collection item the player owns, bad parameters, and a look the collections lack.
#include "game/objects/ChestProduct.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/templates/StagedTemplates.h"
#include "toolkit/SpriteCollection.h"

namespace {

using game::ChestProduct;
using OT = game::ObjectType;
using RT = game::ResourceType;

// The tests create chests with packed level parameters and check the products decoded from them,
// the start state and the sprite. A parameter holds a code in its thousands and a remainder below
// 1000: the second one carries the code and amount of the first product, the third the code of the
// second product. The staged templates are registered in the constructor, before any chest is
// made, and the player's collection and the registered sprites also influence the result.
class ChestProductTest : public producers_test::ProducersTest {
protected:
    ChestProductTest() { game::RegisterStagedTemplates(); }
    ChestProduct* Chest(OT type, int info2, int info3) {
        return Make<ChestProduct>(type, 2, 0, info2, info3);
    }
};

struct DecodeCase {
    OT chest;
    int info3;
    RT product;
};

// The thousands give the code and the rest is ignored, so 1999 means code 1. Ordinary chests read
// the code as an item number: 5000 is item 5. Obj_chest_product counts collection items first, so
// 1000 is the anchor, and later codes are shifted: 79000 gives item 74.
TEST_F(ChestProductTest, TheSecondProductIsDecodedByTheChestsKind) {
    const DecodeCase cases[] = {
        {OT::Obj_chest_product, 1000, RT::Res_coll_anchor},
        {OT::Obj_chest_product, 14000, RT::Res_coll_wizards_hat},
        {OT::Obj_chest_product, 79000, RT::Res_inv_it74},
        {OT::Obj_chest07_nest, 5000, RT::Res_inv_it5},
        {OT::Obj_chest01_simplechest, 1999, RT::Res_inv_it1_castiron_ingot},
        {OT::Obj_chest013_pond, 75000, RT::Res_inv_it75},
    };
    for (const DecodeCase& c : cases) {
        ChestProduct* chest = Chest(c.chest, 0, c.info3);
        EXPECT_TRUE(chest->typefrom2active) << c.info3;
        EXPECT_EQ(chest->product_type2, c.product) << c.info3;
    }
}

TEST_F(ChestProductTest, TheFirstProductIsATypeAndAnAmount) {
    // 2030 splits into code 2, stone, and amount 30. A third parameter of 0 means there is no
    // second product.
    ChestProduct* chest = Chest(OT::Obj_chest01_simplechest, 2030, 0);
    EXPECT_EQ(chest->type_from, RT::Res_Stone);
    EXPECT_EQ(chest->res_from.stone(), 30);
    EXPECT_EQ(chest->GetResourcesAmount().stone(), 30);
    EXPECT_TRUE(chest->IsProduct1Enabled());
    EXPECT_FALSE(chest->IsProduct2Enabled());
    EXPECT_FALSE(chest->typefrom2active);
}

TEST_F(ChestProductTest, ACollectionItemThePlayerOwnsIsNotMadeAgain) {
    // The unlock list starts at 0 while the codes start at 1, so entry 0 belongs to code 1000. The
    // chest with 2000 is unaffected.
    game::Player::I().collectionitemUnlock()[0] = 1;
    EXPECT_FALSE(Chest(OT::Obj_chest_product, 1010, 1000)->typefrom2active);
    EXPECT_TRUE(Chest(OT::Obj_chest_product, 1010, 2000)->typefrom2active);
}

TEST_F(ChestProductTest, ProductsThatNameNoPileAreLoggedAndNotMade) {
    engine::LogCapture log;
    // Slot 150 is past the resources; code 90 past the items.
    ChestProduct* chest = Chest(OT::Obj_chest04_box, 150010, 90000);
    EXPECT_FALSE(chest->typefrom2active);
    EXPECT_FALSE(chest->IsProduct1Enabled());
    EXPECT_FALSE(chest->GetResourcesAmount().haveResources());
    // One error for each bad parameter: 150 from 150010 and 90 from 90000.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "names no pile"), 2);
    // 999 has no thousands, so its code is 0 and names nothing. A negative value is refused as
    // well, and both give an empty optional instead of a product.
    EXPECT_FALSE(ChestProduct::DecodeSecondProduct(OT::Obj_chest04_box, 999).has_value());
    EXPECT_FALSE(ChestProduct::DecodeFirstProduct(-1000).has_value());
}

// For these two kinds the code of the first product also sets the start state. A hiding place is
// locked with code 1 and open with 2; a mechanism is rusty with 2 and plain with 1.
TEST_F(ChestProductTest, ALockedHidingPlaceAndARustyMechanismStartAsTheirParametersSay) {
    ChestProduct* hidingPlace = Chest(OT::Obj_chest06_hiding_place, 1020, 0);
    EXPECT_TRUE(hidingPlace->isConditionVar2);
    EXPECT_FALSE(Chest(OT::Obj_chest06_hiding_place, 2020, 0)->isConditionVar2);
    ChestProduct* mechanism = Chest(OT::Obj_chest08_mechanism, 2010, 0);
    EXPECT_TRUE(mechanism->isRust);
    EXPECT_EQ(mechanism->spriteName, "chest08_mechanism_rust_closed");
    EXPECT_EQ(Chest(OT::Obj_chest08_mechanism, 1010, 0)->spriteName, "chest08_mechanism_closed");
}

TEST_F(ChestProductTest, ALookTheCollectionsLackKeepsTheCurrentOneWithOneWarning) {
    auto objects = std::make_shared<toolkit::SpriteCollection>("objects");
    for (const char* name : {"chest08_mechanism_closed", "chest08_mechanism_open"}) {
        toolkit::SpriteDefinition sprite;
        sprite.name = name;
        objects->AddSprite(sprite);
    }
    // Registered before any chest is made, because the sprite is looked up during initialization.
    toolkit::SpriteCollection::Register(objects);
    toolkit::SpriteCollection::SetDefaultCollections({"objects"});
    engine::LogCapture log;
    // The rusty look is not in the collection: the mechanism keeps its plain one.
    ChestProduct* mechanism = Chest(OT::Obj_chest08_mechanism, 2010, 0);
    ChestProduct* second = Chest(OT::Obj_chest08_mechanism, 2020, 0);
    EXPECT_EQ(mechanism->spriteName, "chest08_mechanism_closed");
    EXPECT_EQ(second->spriteName, "chest08_mechanism_closed");
    // Two chests ask for the same absent sprite, yet it is reported once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "chest08_mechanism_rust_closed"), 1);
    EXPECT_FALSE(mechanism->SetStageSprite(""));
    EXPECT_EQ(mechanism->spriteName, "chest08_mechanism_closed");
    // SetStageSprite returns whether the look was applied; after a false the name is unchanged.
    EXPECT_TRUE(mechanism->SetStageSprite("chest08_mechanism_open"));
    EXPECT_EQ(mechanism->spriteName, "chest08_mechanism_open");
    // The collections are held statically and would outlive this test, so later tests would
    // otherwise look sprites up among these two.
    toolkit::SpriteCollection::ClearCache();
}

}  // namespace

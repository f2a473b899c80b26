// The collection scene: which items and markers a profile's finds show, the panel of the item
// pressed, what an item's opening keeps, a second reading of the shelves, and the ways out.
#include "FrontendTestSupport.h"
#include "game/frontend/Collection.h"
#include "toolkit/TextMesh.h"

namespace fronttest {
namespace {

using game::CollectionInfoPanel;
using game::CollectionItem;
using game::CollectionManager;
using game::Player;

// Runs the collection scene as a player would: a test adds a profile, sets its finds in Player's
// collectionitemUnlock(), enters the scene and checks objects looked up by their path. The number
// in an item's or marker's name is also the index of its mark. The scene reads the marks on
// loading, so they are set before EnterCollection, or LoadCollection is called after a change. The
// path helpers start at the object named Collection and so find nothing in other scenes.
class CollectionTest : public FrontendTest {
protected:
    void EnterCollection() {
        Enter("Collection");
        StepSeconds(1.0);
    }
    static CollectionManager* Shelves() { return engine::FindObjectOfType<CollectionManager>(); }
    // Hidden ones included.
    static engine::GameObject* Under(const std::string& path) {
        engine::GameObject* root = engine::Find("Collection");
        // Gives null if the root or any part of the path is missing. Item and Marker pass that
        // null on, while Info and Shown use the result at once and so need the scene to be loaded.
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static engine::GameObject* Item(int id) {
        return Under("MainPanel/Items/Item" + std::to_string(id));
    }
    static engine::GameObject* Marker(int id) {
        return Under("MainPanel/Markers/Marker" + std::to_string(id));
    }
    static CollectionInfoPanel* Info() {
        return Under("CollectionInfoPanel")->GetComponent<CollectionInfoPanel>();
    }
    // The label is a path below the panel, so "Story/Description" reaches a nested text.
    static std::string Shown(const char* label) {
        return Under(std::string("CollectionInfoPanel/") + label)
            ->GetComponent<toolkit::TextMesh>()
            ->text();
    }
};

TEST_F(CollectionTest, AnItemAndItsMarkerShowExactlyWhenTheProfileFoundIt) {
    // No finds, the first alone, a scattered few, and all fourteen, so both the empty and the full
    // shelf are covered.
    const std::vector<std::vector<int>> finds = {
        {}, {0}, {3, 7, 13}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    int profile = 0;
    for (const auto& found : finds) {
        // Each round gets its own profile, Ann0 to Ann3, so finds of an earlier round cannot show
        // in a later one.
        AddProfile("Ann" + std::to_string(profile++));
        for (const int id : found)
            Player::I().collectionitemUnlock()[static_cast<std::size_t>(id)] = 1;
        EnterCollection();
        for (int id = 0; id < CollectionManager::kItems; ++id) {
            const bool want = std::find(found.begin(), found.end(), id) != found.end();
            // Fatal, because the next line calls through the pointer.
            ASSERT_NE(Item(id), nullptr);
            EXPECT_EQ(Item(id)->activeSelf(), want) << "item " << id;
            EXPECT_EQ(Marker(id)->activeSelf(), want) << "marker " << id;
        }
    }
}

TEST_F(CollectionTest, ReadingTheShelvesAgainKeepsEachItemOnce) {
    AddProfile("Ann");
    EnterCollection();
    ASSERT_EQ(Shelves()->items.size(), 14u);
    // Set after the scene has been read, so only the second reading can bring it up.
    Player::I().collectionitemUnlock()[4] = 1;
    Shelves()->LoadCollection();
    // A reading that added to the list instead of starting afresh would leave 28 here.
    EXPECT_EQ(Shelves()->items.size(), 14u);
    EXPECT_TRUE(Item(4)->activeSelf()) << "the new find shows";
}

TEST_F(CollectionTest, AnOpenedItemIsStillFoundAfterTheGameIsRestarted) {
    AddProfile("Ann");
    EnterCollection();
    Item(9)->GetComponent<CollectionItem>()->Open();
    // Stands for the restart: the profiles are read again and Ann is chosen anew. The test saves
    // nothing itself, so the mark has to have been stored by Open().
    Player::I().Load();
    Player::I().SelectPlayer("Ann");
    EXPECT_EQ(Player::I().collectionitemUnlock()[9], 1);
}

TEST_F(CollectionTest, AnIdOutsideTheMarksIsNeverFoundAndOpensNothing) {
    AddProfile("Ann");
    EnterCollection();
    auto* item = Item(2)->GetComponent<CollectionItem>();
    // The marks run from 0 to 13, so -1 and 14 are the nearest ids outside them on either side.
    for (const int id : {-1, 14, 1000}) {
        item->id = id;
        EXPECT_FALSE(item->getstatus()) << id;
        item->Open();
    }
    // Every mark is checked, since a badly handled id could set one that belongs to another item.
    for (const int mark : Player::I().collectionitemUnlock()) EXPECT_EQ(mark, 0);
    EXPECT_TRUE(log.Contains("which no collection mark has"));
}

TEST_F(CollectionTest, TooFewItemsOrMarkersShowWhatThereIs) {
    AddProfile("Ann");
    Player::I().collectionitemUnlock()[0] = 1;
    EnterCollection();
    // Fourteen items now face three markers; pairing them must stop at the shorter list and still
    // show item 0.
    Shelves()->uiitems.resize(3);
    Shelves()->LoadCollection();
    EXPECT_TRUE(Item(0)->activeSelf());
    EXPECT_TRUE(log.Contains("The collection has 14 items and 3 markers"));
}

TEST_F(CollectionTest, PressingAnItemTellsOfItBesideIt) {
    struct Case {
        int id;
        const char* number;
        float dx, dy;
    };
    // The anchor below most items; the coral and the wand have theirs above, the jaws and the
    // standard beside.
    const Case cases[] = {
        {0, "11", 0.0f, -40.0f},  {6, "07", 0.0f, 340.0f},    {7, "08", 0.0f, 340.0f},
        {8, "02", 20.0f, -40.0f}, {9, "01", -300.0f, -40.0f}, {13, "09", 0.0f, -40.0f},
    };
    AddProfile("Ann");
    // Items that were not found are hidden, so all are marked to make every row's item pressable.
    for (auto& mark : Player::I().collectionitemUnlock()) mark = 1;
    EnterCollection();
    for (const Case& c : cases) {
        ASSERT_TRUE(Tap("Collection/MainPanel/Items/Item" + std::to_string(c.id))) << c.id;
        CollectionInfoPanel* info = Info();
        ASSERT_TRUE(info->gameObject()->activeSelf());
        // The text number is not the id: item 0 uses "11" and so the key collinfopanel_title_11.
        // Swapping the two would show another item's story.
        EXPECT_EQ(Shown("Title"), game::LocalizationManager::GetLocalizedString(
                                      std::string("collinfopanel_title_") + c.number));
        EXPECT_EQ(Shown("Story/Description"),
                  game::LocalizationManager::GetLocalizedString(
                      std::string("collinfopanel_description_") + c.number));
        // Each id has its own anchor object, and dx and dy are added to its position: for item 9
        // the panel stands 300 to the left of the anchor and 40 below it.
        const engine::Vector3 anchor = info->objects[static_cast<std::size_t>(c.id)]->position();
        EXPECT_FLOAT_EQ(info->transform()->position().x, anchor.x + c.dx) << c.id;
        EXPECT_FLOAT_EQ(info->transform()->position().y, anchor.y + c.dy) << c.id;
        EXPECT_TRUE(info->bigsizeList[0]->activeSelf());
        EXPECT_FALSE(info->standartizeList[0]->activeSelf());
        // Closed at the end of each round, so the next row sees the panel open from hidden.
        ASSERT_TRUE(Tap("Collection/CollectionInfoPanel/ButtonClose"));
        EXPECT_FALSE(info->gameObject()->activeSelf());
    }
    // The panel is closed at this point, so an id without an item must return before it switches
    // the panel on.
    Info()->ShowInfo_item(15);
    Info()->ShowInfo_item(-1);
    EXPECT_FALSE(Info()->gameObject()->activeSelf());
}

TEST_F(CollectionTest, BothWaysOutRecordTheirTargetAfterTheFade) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case c : {Case{"ButtonMenu", "MainMenu"}, Case{"ButtonMap", "MetaMap"}}) {
        // A profile for each way out, so the target recorded for the first button cannot pass for
        // that of the second.
        AddProfile(std::string("Ann") + c.button);
        EnterCollection();
        ASSERT_TRUE(Tap(std::string("Collection/BottomPanel/") + c.button));
        // Short enough to fall within the fade, which shows that the press does not change the
        // scene at once.
        StepSeconds(0.3);
        EXPECT_EQ(Scene(), "Collection") << "still fading";
        ASSERT_TRUE(WaitScene("Loader", 1));
        // Both ways lead through the Loader scene, and the target must already be recorded when it
        // comes up.
        EXPECT_EQ(Player::I().NextScene(), c.scene);
        ASSERT_TRUE(WaitScene(c.scene, 8));
    }
}

TEST_F(CollectionTest, TheMapLeadsToTheCollection) {
    AddProfile("Ann");
    Enter("MetaMap");
    StepSeconds(1.0);
    ASSERT_TRUE(Tap("MetaMap/BottomPanel/ButtonCollection"));
    ASSERT_TRUE(WaitScene("Loader", 2));
    // The same route in the other direction: the map records its target, and the Loader then
    // brings up the collection.
    EXPECT_EQ(Player::I().NextScene(), "Collection");
    ASSERT_TRUE(WaitScene("Collection", 8));
}

}  // namespace
}  // namespace fronttest

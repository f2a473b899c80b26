// Touch items and the input manager: which item a touch reaches, and what it hears in what order.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "engine/Collider2D.h"
#include "toolkit/TouchItem.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using toolkit::InputManager;
using toolkit::TouchItem;
using Lines = std::vector<std::string>;

// Puts boxes with touch items into the scene, feeds touches to the headless backend and compares
// what the items heard with an expected list. Down, Move and Up each hand over one event and then
// step a frame, so the handlers have run by the time they return. All items write to one journal,
// which makes the order between items testable as well as the order within one. Take() empties it,
// so each check covers what happened since the last one.
class TouchItemTest : public toolkittest::ToolkitTest {
protected:
    // A 100 x 100 item whose every event is written to the journal as "name:event".
    TouchItem* Item(const std::string& name, Vector3 at, bool withItem = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        // Without an item the collider stays in the scene and there is nothing to return; such a
        // box can still be hit by a touch.
        if (!withItem) return nullptr;
        TouchItem* item = go->AddComponent<TouchItem>();
        // Makes one handler per event. The name is captured by value because the handlers run long
        // after the caller's string may be gone; what points at a literal, which lasts.
        auto note = [this, name](const char* what) {
            return [this, name, what] { journal.push_back(name + ":" + what); };
        };
        item->OnDown.Add(note("down"));
        item->OnUp.Add(note("up"));
        item->OnClick.Add(note("click"));
        item->OnRelease.Add(note("release"));
        item->OnHoverOver.Add(note("over"));
        item->OnHoverOut.Add(note("out"));
        return item;
    }
    Lines Take() {
        Lines out = std::move(journal);
        // A moved-from vector is valid but its contents are unspecified, so clearing it is what
        // guarantees an empty journal.
        journal.clear();
        return out;
    }
    void Down(Vector2 at, int finger = 0) {
        app.backend.TouchDown(at, finger);
        app.Step();
    }
    void Move(Vector2 at, int finger = 0) {
        app.backend.TouchMove(at, finger);
        app.Step();
    }
    void Up(Vector2 at, int finger = 0) {
        app.backend.TouchUp(at, finger);
        app.Step();
    }
    Lines journal;
};

TEST_F(TouchItemTest, ATapPressesThenUpClickRelease) {
    TouchItem* item = Item("house", {});
    // Screen() takes world units from the centre of the view, so this is (522, 394) in pixels,
    // well inside the box that reaches 50 units each way.
    Down(Screen(10, 10));
    EXPECT_EQ(Take(), (Lines{"house:down"}));
    EXPECT_TRUE(item->IsPressed());
    EXPECT_EQ(item->TouchCamera(), camera);
    app.Step(3);  // held still: nothing new
    EXPECT_TRUE(Take().empty());
    Up(Screen(10, 10));
    // The order is part of the contract: up, then the click because the finger lifted over the
    // item, and the release last, when the hold is over.
    EXPECT_EQ(Take(), (Lines{"house:up", "house:click", "house:release"}));
    EXPECT_FALSE(item->IsPressed());
}

TEST_F(TouchItemTest, MovingOffAndBackPressesAgainAndEndingOffGivesNoClick) {
    Item("house", {});
    // The box spans -50 to 50. Going to 200 leaves it (up), 20 is back inside (down), 300 leaves
    // it again (up). Lifting out there ends the hold with a release and no click.
    Down(Screen(0, 0));
    Move(Screen(200, 0));
    Move(Screen(20, 0));
    Move(Screen(300, 0));
    Up(Screen(300, 0));
    EXPECT_EQ(Take(), (Lines{"house:down", "house:up", "house:down", "house:up", "house:release"}));
    // A touch that began elsewhere and slides over the item presses nothing.
    Down(Screen(300, 0));
    // The touch went down at 300, over no item, so reaching the box later neither presses it nor
    // clicks it on lifting.
    Move(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchItemTest, TheNearestColliderTakesTheTouchAndABlockerStopsIt) {
    Item("far", {0, 0, 10});
    // "near" spans -20 to 80, so x 10 lies on both boxes. The camera stands at z -100, which makes
    // z -5 closer than z 10.
    Item("near", {30, 0, -5});
    app.Tap(Screen(10, 0));
    EXPECT_EQ(Take(), (Lines{"near:down", "near:up", "near:click", "near:release"}));
    // A collider without an item in front takes the tap and passes it to nobody.
    Item("blocker", {0, 0, -20}, false);
    app.Tap(Screen(10, 0));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchItemTest, ADeeperCameraIsAskedFirstAndItsLayersOnly) {
    GameObject* uiCam = GameObject::Create("ui camera");
    auto* ui = uiCam->AddComponent<engine::Camera>();
    ui->SetOrthographicSize(384);
    ui->SetDepth(1);
    // Layer 5 belongs to this camera alone: its mask has just that bit, and the main camera's mask
    // below has all the others. The map is closer in z, so the button can win only because its
    // camera has the greater depth and is asked first.
    ui->SetCullingMask(1 << 5);
    camera->SetCullingMask(~(1 << 5));
    Item("map", {0, 0, -50});
    TouchItem* button = Item("button", {0, 0, 0});
    button->gameObject()->SetLayer(5);
    app.Tap(Screen(0, 0));
    EXPECT_EQ(Take(), (Lines{"button:down", "button:up", "button:click", "button:release"}));
}

TEST_F(TouchItemTest, ADisabledItemHearsNothingAndKeepsItsTouch) {
    TouchItem* item = Item("house", {});
    Item("below", {0, 0, 10});
    item->SetEnabled(false);
    app.Tap(Screen(0, 0));
    EXPECT_TRUE(Take().empty());  // the disabled item's collider still covers the one below
    // Disabled while held: nothing more, not even the release.
    item->SetEnabled(true);
    Down(Screen(0, 0));
    // Disabled between press and lift, the item hears neither up, click nor release, so its
    // handlers cannot count on a release for each down.
    item->SetEnabled(false);
    Up(Screen(0, 0));
    EXPECT_EQ(Take(), (Lines{"house:down"}));
}

TEST_F(TouchItemTest, TheManagerSwitchedOffDropsHeldTouchesAndPassesNoneUntilOn) {
    Item("house", {});
    Down(Screen(0, 0));
    InputManager* manager = InputManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Switching off ends the hold at once: no frame is stepped before the check. The item gets up
    // and release, so it is not left pressed, but no click.
    manager->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"house:down", "house:up", "house:release"}));
    // The finger lifts after its touch was dropped, and the tap that follows meets a manager still
    // off; neither is heard.
    Up(Screen(0, 0));
    app.Tap(Screen(0, 0));
    EXPECT_TRUE(Take().empty());
    manager->SetEnabled(true);
    app.Tap(Screen(0, 0));
    EXPECT_EQ(Take(), (Lines{"house:down", "house:up", "house:click", "house:release"}));
}

TEST_F(TouchItemTest, AHandlerMaySwitchTheManagerOffOrDestroyTheItem) {
    TouchItem* item = Item("house", {});
    // Runs in the middle of the manager's own dispatch, between click and release.
    item->OnClick.Add([] { InputManager::Instance()->SetEnabled(false); });
    app.Tap(Screen(0, 0));
    // The ending touch still finishes: the release comes after the click that switched it off.
    EXPECT_EQ(Take(), (Lines{"house:down", "house:up", "house:click", "house:release"}));
    app.Tap(Screen(0, 0));
    EXPECT_TRUE(Take().empty());
    InputManager::Instance()->SetEnabled(true);
    Take();
    TouchItem* other = Item("shed", {300, 0});
    // Destroys the item from inside its own event. The handler that writes to the journal was
    // added first, in Item(), so "down" is noted before the object goes; up, click and release
    // then have no one to reach.
    other->OnDown.Add([other] { engine::DestroyImmediate(other->gameObject()); });
    app.Tap(Screen(300, 0));
    EXPECT_EQ(Take(), (Lines{"shed:down"}));
}

TEST_F(TouchItemTest, TwoFingersHoldTwoItems) {
    Item("left", {-200, 0});
    Item("right", {200, 0});
    // Each finger keeps its own item: lifting finger 0 finishes "left" while "right" stays held
    // until finger 1 lifts.
    Down(Screen(-200, 0), 0);
    Down(Screen(200, 0), 1);
    Up(Screen(-200, 0), 0);
    Up(Screen(200, 0), 1);
    EXPECT_EQ(Take(), (Lines{"left:down", "right:down", "left:up", "left:click", "left:release",
                             "right:up", "right:click", "right:release"}));
}

TEST_F(TouchItemTest, TheMouseHoversOverItemsWhileNoTouchIsHeld) {
    TouchItem* item = Item("house", {});
    app.backend.MovePointer(Screen(0, 0));
    app.Step();
    EXPECT_TRUE(item->IsHoverOver());
    // Still inside the box, so no second "over" is noted; the pointer has to leave before anything
    // more is heard.
    app.backend.MovePointer(Screen(10, 0));
    app.Step();
    app.backend.MovePointer(Screen(400, 0));
    app.Step();
    EXPECT_EQ(Take(), (Lines{"house:over", "house:out"}));
    EXPECT_FALSE(item->IsHoverOver());
}

TEST_F(TouchItemTest, ASimulatedClickGoesDownUpClickRelease) {
    TouchItem* item = Item("house", {});
    // No touch and no frame is involved: all four events have been raised when the call returns.
    item->SimulateClick();
    EXPECT_EQ(Take(), (Lines{"house:down", "house:up", "house:click", "house:release"}));
    EXPECT_FALSE(item->IsPressed());
}

TEST_F(TouchItemTest, EveryPressIsAnnouncedWithItsItem) {
    TouchItem* item = Item("house", {});
    app.Step();
    std::vector<TouchItem*> pressed;
    InputManager::Instance()->OnAnyPress.Add([&](TouchItem* i) { pressed.push_back(i); });
    app.Tap(Screen(0, 0));
    app.Tap(Screen(400, 0));
    // The tap at 400 lands on nothing and is still announced, with a null item, so a listener must
    // check the pointer before using it.
    EXPECT_EQ(pressed, (std::vector<TouchItem*>{item, nullptr}));
    // Item handlers get the item too.
    TouchItem* clicked = nullptr;
    item->OnClickItem.Add([&](TouchItem* i) { clicked = i; });
    app.Tap(Screen(0, 0));
    EXPECT_EQ(clicked, item);
}

}  // namespace

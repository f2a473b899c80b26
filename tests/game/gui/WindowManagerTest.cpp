// The window manager: registration, queued shows and hides in each mode, depth, the shadow, and
// what a request it refuses still does.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "engine/Log.h"
#include "game/gui/vhWindowManager.h"

namespace {

using game::vhWindow;
using game::vhWindowManager;
using guitest::Journal;
using guitest::ProbeWindow;

// Tells whether a window is in one of the manager's lists, by identity. It says nothing about the
// order, which the tests check through the depth or the journal.
bool Listed(const std::vector<engine::Ref<vhWindow>>& list, const vhWindow* w) {
    for (const auto& r : list) {
        if (r == w) return true;
    }
    return false;
}

class WindowManagerTest : public guitest::GuiTest {
protected:
    // World depth. A smaller z is nearer to the camera, so later windows get smaller values.
    float Z(const vhWindow* w) const { return w->transform()->position().z; }
    // Reads the object's own flag. A window can be hidden and still active, because the manager
    // switches the object off one frame after the hide ends.
    bool Active(const vhWindow* w) const { return w->gameObject()->activeSelf(); }
};

TEST_F(WindowManagerTest, WindowsRegisterUnderTheirObjectNameUnlessNamed) {
    ProbeWindow* a = AddWindow("GoalWindow");
    ProbeWindow* b = AddWindow("Other");
    // The name is set before the manager is made and replaces the object name for lookups: "Named"
    // finds the window and "Other" no longer does.
    b->SetWindowName("Named");
    vhWindowManager* m = MakeManager({a, b});
    EXPECT_EQ(a->WindowName(), "GoalWindow");
    EXPECT_EQ(m->FindWindow("GoalWindow"), a);
    EXPECT_EQ(m->FindWindow("Named"), b);
    EXPECT_EQ(m->FindWindow("Other"), nullptr);
    // The cursor holds the depth for the next window. It starts at 900 and moves by 10 towards the
    // camera with each accepted show.
    EXPECT_EQ(m->currWindowLayer, 900.0f);
}

TEST_F(WindowManagerTest, OnlyOpeningAnUnknownNameIsLogged) {
    ProbeWindow* a = AddWindow("A");
    vhWindowManager* m = MakeManager({a});
    // Capturing starts after the setup, so the count below covers the three requests alone.
    engine::LogCapture log;
    m->HideWnd("Missing", true, false);
    m->ChangeWndTo("Missing", true, true, true);
    EXPECT_TRUE(log.Entries().empty());
    m->ShowWnd("Missing", true, false, true);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Message);
    EXPECT_EQ(log.Entries()[0].text, "Cant find window with name Missing");
    EXPECT_TRUE(m->isContainersEmpty());
}

// A request only queues the window. The first frame activates and shows it, the second moves it
// from the show queue to the list of shown windows. Hiding takes two frames as well: the first
// marks the window hidden, the second deactivates its object and gives its depth back to the
// cursor.
TEST_F(WindowManagerTest, AWindowWithoutAnimationIsShownInOneFrameAndListedInTheNext) {
    ProbeWindow* a = AddWindow("A");
    vhWindowManager* m = MakeManager({a});
    m->ShowWnd("A", false, false, true);
    EXPECT_FALSE(Active(a));
    EXPECT_EQ(m->toShowWndList.size(), 1u);
    app.Step();
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(a->IsShowed());
    EXPECT_EQ(m->CurrentWindow(), a);
    EXPECT_TRUE(m->showedWndList.empty());
    app.Step();
    EXPECT_TRUE(Listed(m->showedWndList, a));
    EXPECT_TRUE(m->toShowWndList.empty());
    EXPECT_EQ(Z(a), 900.0f);
    // Without a clip no notification is raised.
    EXPECT_TRUE(Take().empty());

    m->HideWnd(a, false, false);
    app.Step();
    EXPECT_TRUE(a->IsHidden());
    EXPECT_TRUE(Active(a));
    app.Step();
    EXPECT_FALSE(Active(a));
    EXPECT_TRUE(m->isContainersEmpty());
    EXPECT_EQ(m->currWindowLayer, 900.0f);
}

// The first request takes depth 900 and moves the cursor to 890. The second one adds no entry and
// leaves the cursor alone, but still writes the cursor's depth to the window. Two frames later the
// window is back at 900, its place in the stack.
TEST_F(WindowManagerTest, ARepeatedShowQueuesOnceButStillSetsTheDepth) {
    ProbeWindow* a = AddWindow("A");
    vhWindowManager* m = MakeManager({a});
    m->ShowWnd("A", true, false, true);
    m->ShowWnd("A", true, false, true);
    EXPECT_EQ(m->toShowWndList.size(), 1u);
    EXPECT_EQ(m->currWindowLayer, 890.0f);
    EXPECT_EQ(Z(a), 890.0f);  // the refused request put it at the cursor
    app.Step(2);
    ASSERT_TRUE(Listed(m->showedWndList, a));
    EXPECT_EQ(Z(a), 900.0f);
    m->ShowWnd("A", true, false, true);
    // Asking again for a window that is already shown is refused too, yet it clears the current
    // window and moves the window to the cursor's depth. A refused request is therefore not free
    // of effects.
    EXPECT_EQ(m->CurrentWindow(), nullptr);
    EXPECT_TRUE(m->toShowWndList.empty());
    EXPECT_EQ(Z(a), 890.0f);
}

TEST_F(WindowManagerTest, AnimatedShowWaitsForTheClipThenTheNextPassListsTheWindow) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    vhWindowManager* m = MakeManager({a});
    m->ShowWnd("A", true, false, true);
    app.Step();
    EXPECT_TRUE(a->IsAnimatePlaying());
    // While the clip plays, the window is neither shown nor hidden, so one state can't be taken as
    // the opposite of the other.
    EXPECT_FALSE(a->IsShowed());
    EXPECT_FALSE(a->IsHidden());
    EXPECT_TRUE(m->isAnimatePlaying());
    // StepUntil returns the number of frames it ran. With the one stepped above, the four make
    // five in all.
    const int frames = StepUntil([&] { return Listed(m->showedWndList, a); });
    // Poses at 0.1 s (the first frame, inside Show), 0.2 and 0.3 s; the clip reports its end in
    // the fourth frame and the manager lists the window in the fifth.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(Take(), (Journal{"A:startShow", "A:finishShow"}));
    EXPECT_FALSE(m->isAnimatePlaying());
}

TEST_F(WindowManagerTest, InTheDefaultModeAShowWaitsUntilTheHidingWindowIsGone) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    vhWindowManager* m = MakeManager({a, b});
    m->ShowWnd("A", true, false, true);
    StepUntil([&] { return Listed(m->showedWndList, a); });
    // Empties the journal, so the final comparison holds only what follows A's own show.
    Take();
    m->HideWnd("A", true, false);
    m->ShowWnd("B", true, false, true);
    // Gathered over every frame up to A's end, since a look at the last frame alone would miss an
    // earlier overlap.
    bool bActiveWhileAActive = false;
    StepUntil([&] {
        bActiveWhileAActive = bActiveWhileAActive || (Active(a) && Active(b));
        return !Active(a);
    });
    // In the frame that deactivates A, B hasn't started yet; its show begins in the frame after.
    EXPECT_FALSE(Active(b));
    EXPECT_FALSE(bActiveWhileAActive);
    app.Step();
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(Take(), (Journal{"A:startHide", "A:finishHide", "B:startShow"}));
}

TEST_F(WindowManagerTest, ShowThenHideModeShowsTheNewWindowFirst) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    vhWindowManager* m = MakeManager({a, b}, [](vhWindowManager& s) { s.isShowThenHide = true; });
    m->ShowWnd("A", true, false, true);
    StepUntil([&] { return Listed(m->showedWndList, a); });
    Take();
    // One call queues both the show of B and the hide of A. The journal shows B finished before A
    // starts to leave, the reverse of the default order, so both windows are on screen for a
    // while.
    m->ChangeWndTo("B", true, true, true);
    StepUntil([&] { return m->isContainersEmpty() || !Active(a); });
    EXPECT_EQ(Take(), (Journal{"B:startShow", "B:finishShow", "A:startHide", "A:finishHide"}));
}

TEST_F(WindowManagerTest, TogetherModePlaysTheShowAndTheHideInTheSameFrames) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    vhWindowManager* m =
        MakeManager({a, b}, [](vhWindowManager& s) { s.isShowHideTogether = true; });
    m->ShowWnd("A", true, false, true);
    StepUntil([&] { return Listed(m->showedWndList, a); });
    Take();
    m->ChangeWndTo("B", true, true, true);
    app.Step();
    // Both start in the same frame, with the show handled before the hide.
    EXPECT_EQ(Take(), (Journal{"B:startShow", "A:startHide"}));
    // A window whose animation plays is refused in this mode.
    m->ShowWnd(a, true, false, true);
    // The one entry is B, still playing its show; the request for A, which is busy hiding, added
    // nothing.
    EXPECT_EQ(m->toShowWndList.size(), 1u);
}

// Without group animation the second window waits until the first one is listed as shown; with it
// both start in the same frame. The depths are the same either way, 900 and 890, because they
// follow the order of the requests and not the moment a window appears.
TEST_F(WindowManagerTest, GroupAnimationStartsEveryQueuedWindowInOneFrame) {
    for (const bool group : {false, true}) {
        SCOPED_TRACE(group ? "group" : "one by one");
        ProbeWindow* a = AddWindow("A", 0.25f);
        ProbeWindow* b = AddWindow("B", 0.25f);
        vhWindowManager* m =
            MakeManager({a, b}, [group](vhWindowManager& s) { s.isGroupAnimation = group; });
        m->ShowWnd("A", true, false, true);
        m->ShowWnd("B", true, false, true);
        app.Step();
        EXPECT_TRUE(Active(a));
        EXPECT_EQ(Active(b), group);
        if (!group) {
            StepUntil([&] { return Active(b); });
            EXPECT_TRUE(Listed(m->showedWndList, a));
        }
        StepUntil([&] { return m->toShowWndList.empty(); });
        EXPECT_EQ(m->showedWndList.size(), 2u);
        EXPECT_EQ(Z(a), 900.0f);
        EXPECT_EQ(Z(b), 890.0f);
        Take();
    }
}

TEST_F(WindowManagerTest, ShownWindowsStackNearerTheCameraAndCloseTheGapWhenOneGoes) {
    ProbeWindow* a = AddWindow("A");
    ProbeWindow* b = AddWindow("B");
    ProbeWindow* c = AddWindow("C");
    vhWindowManager* m =
        MakeManager({a, b, c}, [](vhWindowManager& s) { s.isGroupAnimation = true; });
    for (const char* n : {"A", "B", "C"}) m->ShowWnd(n, false, false, true);
    // Three accepted shows take 900, 890 and 880 and leave the cursor at 870.
    EXPECT_EQ(m->currWindowLayer, 870.0f);
    app.Step(2);
    EXPECT_EQ((std::vector<float>{Z(a), Z(b), Z(c)}), (std::vector<float>{900, 890, 880}));
    // Removing the middle window closes the gap: A stays at 900, C moves from 880 to 890 and the
    // cursor goes back to 880. Without this, depths would run towards the camera as windows come
    // and go.
    m->HideWnd(b, false, false);
    app.Step(2);
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(Z(c), 890.0f);
    EXPECT_EQ(m->currWindowLayer, 880.0f);
}

// What a hide does depends on where the window stands: queued, in the middle of its show, idle, or
// shown but busy. The parts run on one manager in turn, so each has to leave the cursor at 890,
// right above A, for the next.
TEST_F(WindowManagerTest, HideRequestsBySituation) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    ProbeWindow* idle = AddWindow("Idle");
    vhWindowManager* m = MakeManager({a, b, idle});
    m->ShowWnd("A", true, false, true);
    StepUntil([&] { return Listed(m->showedWndList, a); });

    Take();
    EXPECT_EQ(m->currWindowLayer, 890.0f);

    // A window that was only queued is taken off the queue, never shows and gives its depth
    // step back.
    m->ShowWnd("B", true, false, true);
    m->HideWnd("B", true, false);
    EXPECT_EQ(m->currWindowLayer, 890.0f);
    app.Step(5);
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(m->toShowWndList.empty());

    // One whose show has begun is on screen: it finishes showing, then hides, and gives its
    // step back once gone.
    m->ShowWnd("B", true, false, true);
    app.Step();
    ASSERT_TRUE(b->IsAnimatePlaying());
    m->HideWnd("B", true, false);
    StepUntil([&] { return m->toHideWndList.empty() && m->toShowWndList.empty(); });
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(b->IsHidden());
    EXPECT_EQ(Take(), (Journal{"B:startShow", "B:finishShow", "B:startHide", "B:finishHide"}));
    EXPECT_EQ(m->currWindowLayer, 890.0f);
    m->ShowWnd("B", false, false, true);
    EXPECT_EQ(Z(b), 890.0f) << "the next window opens right above the shown one";
    app.Step(2);
    m->HideWnd("B", false, false);
    app.Step(3);

    // Neither queued nor shown: nothing but the current window cleared.
    m->HideWnd(idle, true, false);
    EXPECT_TRUE(m->toHideWndList.empty());

    // A shown window playing an animation of its own refuses.
    a->Show();
    ASSERT_TRUE(a->IsAnimatePlaying());
    m->HideWnd(a, true, false);
    EXPECT_TRUE(Listed(m->showedWndList, a));
    EXPECT_TRUE(m->toHideWndList.empty());
}

TEST_F(WindowManagerTest, HideAllHidesEveryShownWindowOneByOneAndDropsPendingShows) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    ProbeWindow* c = AddWindow("C", 0.25f);
    ProbeWindow* pending = AddWindow("D", 0.25f);
    vhWindowManager* m = MakeManager({a, b, c, pending});
    // Each window finishes its show before the next is requested, so all three are listed and only
    // D is still waiting when everything is hidden.
    for (const char* n : {"A", "B", "C"}) {
        m->ShowWnd(n, true, false, true);
        StepUntil([&] { return m->toShowWndList.empty(); });
    }
    Take();
    m->ShowWnd("D", true, false, true);
    m->HideAll(true);
    EXPECT_TRUE(m->toShowWndList.empty());
    EXPECT_TRUE(m->showedWndList.empty());
    // The three shown windows move to the hide queue at once, and D, which never appeared, is
    // dropped and not hidden. The hides then run one after another in the order the windows were
    // opened.
    EXPECT_EQ(m->toHideWndList.size(), 3u);
    StepUntil([&] { return m->isContainersEmpty(); });
    EXPECT_EQ(Take(), (Journal{"A:startHide", "A:finishHide", "B:startHide", "B:finishHide",
                               "C:startHide", "C:finishHide"}));
    for (const ProbeWindow* w : {a, b, c, pending}) EXPECT_FALSE(Active(w));
    // The four requests had moved the cursor from 900 to 860; all of it has to come back, D's step
    // included.
    EXPECT_EQ(m->currWindowLayer, 900.0f);
}

// A is still in the show queue here, but already on screen. Dropping it like a pending show would
// leave it visible, so it goes to the hide queue, finishes its show and then plays its hide. B
// hasn't started and is simply removed.
TEST_F(WindowManagerTest, HideAllDuringAShowAnimationStillHidesThatWindowAndRestoresTheCursor) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* queued = AddWindow("B", 0.25f);
    vhWindowManager* m = MakeManager({a, queued});
    m->ShowWnd("A", true, false, true);
    m->ShowWnd("B", true, false, true);
    app.Step();
    ASSERT_TRUE(a->IsAnimatePlaying());
    ASSERT_FALSE(Active(queued));
    m->HideAll(true);
    EXPECT_EQ(m->toHideWndList.size(), 1u);
    StepUntil([&] { return m->isContainersEmpty(); });
    EXPECT_EQ(Take(), (Journal{"A:startShow", "A:finishShow", "A:startHide", "A:finishHide"}));
    EXPECT_FALSE(Active(a));
    EXPECT_TRUE(a->IsHidden());
    EXPECT_FALSE(Active(queued));
    EXPECT_EQ(m->currWindowLayer, 900.0f);
    // The next window opens at the bottom again.
    m->ShowWnd("B", false, false, true);
    app.Step(2);
    EXPECT_EQ(Z(queued), 900.0f);
}

// The direction comes from the positions in the manager's window list: a target at the same or a
// lower index than the shown window plays in reverse, a higher one plays forward. Going from 1 to
// 0 reverses both the hide and the show.
TEST_F(WindowManagerTest, ChangeWndToPicksTheDirectionByIndex) {
    struct Case {
        const char* name;
        int shown;  // index shown before, -1 none
        int target;
        // Goes to isNeedReverseAnims; when it is off, even a step to a lower index plays forward.
        bool allowReverse;
        bool hideReverse, showReverse;
    };
    const Case cases[] = {
        {"nothing shown", -1, 1, true, false, false},
        {"higher index", 0, 1, true, false, false},
        {"lower index", 1, 0, true, true, true},
        {"same index", 1, 1, true, true, true},
        {"lower index, no reverse clips", 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ProbeWindow*> w = {AddWindow("W0", 0.25f), AddWindow("W1", 0.25f)};
        vhWindowManager* m = MakeManager(
            {w[0], w[1]}, [&c](vhWindowManager& s) { s.isNeedReverseAnims = c.allowReverse; });
        if (c.shown >= 0) {
            m->ShowWnd(w[c.shown], true, false, true);
            StepUntil([&] { return m->toShowWndList.empty(); });
        }
        m->ChangeWndTo(w[c.target], true, true, true);
        if (c.shown >= 0) {
            // Checked before a frame is run, so the direction of both windows is set by the
            // request itself. When the target is the window already shown, it stands in both
            // queues at the same time.
            ASSERT_EQ(m->toHideWndList.size(), 1u);
            EXPECT_EQ(w[c.shown]->IsReverse(), c.hideReverse);
        } else {
            EXPECT_TRUE(m->toHideWndList.empty());
        }
        ASSERT_EQ(m->toShowWndList.size(), 1u);
        EXPECT_EQ(w[c.target]->IsReverse(), c.showReverse);
        // Both queues have to drain, since the same window may first hide and then show again. In
        // the end the target is the one window listed.
        StepUntil([&] { return m->toShowWndList.empty() && m->toHideWndList.empty(); });
        EXPECT_TRUE(Listed(m->showedWndList, w[c.target]));
        EXPECT_EQ(m->showedWndList.size(), 1u);
        Take();
    }
}

class ShadowTest : public WindowManagerTest {
protected:
    float Alpha() const { return shade->GetComponent<toolkit::Sprite>()->color().a; }
    // Base classes are built before members, so the fixture's engine exists when this initializer
    // creates the shadow.
    engine::GameObject* shade = MakeShadow();
};

TEST_F(ShadowTest, FadesInBehindTheFirstWindowAndOutWithTheLast) {
    ProbeWindow* a = AddWindow("A", 0.25f);
    ProbeWindow* b = AddWindow("B", 0.25f);
    vhWindowManager* m = MakeManager({a, b}, [this](vhWindowManager& s) { s.shadow = shade; });
    m->ShowWnd("A", true, false, true);
    EXPECT_TRUE(shade->activeSelf());
    // The shadow sits at 901, one unit behind the first window at 900, and is active as soon as
    // the show is requested, before any frame.
    EXPECT_EQ(shade->transform()->position(), engine::Vector3(0, 0, 901));
    app.Step(3);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);

    // An active shadow is left where it is.
    shade->transform()->SetPosition({5, 5, 950});
    m->ShowWnd("B", true, false, true);
    EXPECT_EQ(shade->transform()->position(), engine::Vector3(5, 5, 950));
    StepUntil([&] { return m->toShowWndList.empty(); });

    m->HideWnd("B", true, false);
    StepUntil([&] { return m->toHideWndList.empty(); });
    // A is still open, so hiding B leaves the shadow active at its full alpha of 0.4.
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);

    // The last window going fades the shadow while it plays its hide.
    m->HideWnd("A", true, false);
    app.Step(4);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ShadowTest, AShowWithoutShadowFadesItOutEvenWithWindowsOpen) {
    ProbeWindow* a = AddWindow("A");
    ProbeWindow* b = AddWindow("B");
    vhWindowManager* m = MakeManager({a, b}, [this](vhWindowManager& s) { s.shadow = shade; });
    m->ShowWnd("A", true, false, true);
    app.Step(3);
    ASSERT_TRUE(shade->activeSelf());
    // The last argument asks for the shadow. Passing false fades it out for the whole screen,
    // although A was opened with it and is still shown.
    m->ShowWnd("B", true, false, false);
    app.Step(3);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_TRUE(Listed(m->showedWndList, a));
}

TEST_F(ShadowTest, TogetherModeRemovesTheShadowAtOnceOrKeepsItAsABackdrop) {
    for (const bool hideshadow : {true, false}) {
        SCOPED_TRACE(hideshadow ? "hideshadow" : "backdrop");
        // A new shadow for each pass, in place of the fixture's own, because the first pass leaves
        // its object changed.
        engine::GameObject* s = MakeShadow();
        ProbeWindow* a = AddWindow("A", 0.25f);
        vhWindowManager* m = MakeManager({a}, [&](vhWindowManager& w) {
            w.shadow = s;
            w.isShowHideTogether = true;
            w.hideshadow = hideshadow;
        });
        m->ShowWnd("A", true, false, true);
        StepUntil([&] { return m->toShowWndList.empty(); });
        // hideshadow already matters during the show: with it the shadow is put on the interface
        // layer, without it the layer stays 0.
        EXPECT_EQ(s->layer(), hideshadow ? vhWindowManager::kInterfaceLayer : 0);
        m->HideWnd("A", true, false);
        // One frame into the hide the clip is still playing, but the shadow has already been dealt
        // with. It is either inactive with its local z back at 0, or still active on the default
        // layer at a local z of 67.
        app.Step();
        if (hideshadow) {
            EXPECT_FALSE(s->activeSelf());
            EXPECT_EQ(s->transform()->localPosition().z, 0.0f);
        } else {
            EXPECT_TRUE(s->activeSelf());
            EXPECT_EQ(s->layer(), vhWindowManager::kDefaultLayer);
            EXPECT_EQ(s->transform()->localPosition().z, 67.0f);
        }
        StepUntil([&] { return m->isContainersEmpty(); });
    }
}

TEST_F(ShadowTest, AShadowWithoutASpriteStillComesAndGoes) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // Starts inactive, so the check after the show proves that the manager switched it on.
    bare->SetActive(false);
    ProbeWindow* a = AddWindow("A");
    vhWindowManager* m = MakeManager({a}, [bare](vhWindowManager& s) { s.shadow = bare; });
    // There is no sprite whose alpha could fade, so the object's active flag is the one visible
    // effect: on with the request, off once the last window has gone.
    m->ShowWnd("A", false, false, true);
    EXPECT_TRUE(bare->activeSelf());
    app.Step(2);
    m->HideWnd("A", false, false);
    app.Step(3);
    EXPECT_FALSE(bare->activeSelf());
}

// No manager is assigned, so the component makes one while it is being added; no frame is needed.
// That manager takes the name of the holding object, and the static lookup returns the same
// instance.
TEST(SceneWindowManagers, TheSingleManagerMakesItsOwnWhenTheSceneSetNone) {
    engine::HeadlessEngine app;
    auto* single =
        engine::GameObject::Create("LevelWindows")->AddComponent<game::vhSingleWindowManager>();
    ASSERT_NE(single->wndManager.Get(), nullptr);
    EXPECT_EQ(single->wndManager->ManagerName(), "LevelWindows");
    EXPECT_EQ(game::vhSingleWindowManager::GetWndManager(), single->wndManager.Get());
}

TEST(SceneWindowManagers, TheMultiManagerKnowsItsManagersByName) {
    engine::HeadlessEngine app;
    auto* menus = engine::GameObject::Create("Menus")->AddComponent<vhWindowManager>();
    auto* named = engine::GameObject::Create("Other")->AddComponent<vhWindowManager>();
    named->SetManagerName("Popups");
    engine::GameObject* holder = engine::GameObject::Create("Managers");
    // The holder stays inactive until its list is filled, so the component finds both managers
    // there when it comes to life.
    holder->SetActive(false);
    auto* multi = holder->AddComponent<game::vhMultiWindowManager>();
    multi->managers = {menus, named};
    holder->SetActive(true);
    EXPECT_EQ(game::vhMultiWindowManager::GetWndManager("Menus"), menus);
    EXPECT_EQ(game::vhMultiWindowManager::GetWndManager("Popups"), named);
    // Lookup goes by manager name. An unnamed manager answers to its object's name, but once
    // renamed it is no longer found under it, and an unknown name gives null.
    EXPECT_EQ(game::vhMultiWindowManager::GetWndManager("Other"), nullptr);
}

}  // namespace

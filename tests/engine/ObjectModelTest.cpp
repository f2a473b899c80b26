// Scene objects, behaviours' hook order, destruction, handles and lookups.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace {

using engine::GameObject;
using engine::Ref;
using enginetest::EngineTest;
using enginetest::Probe;
using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

// Checks the engine's object model by having probe behaviours write their hooks as "name:Hook"
// lines into a shared journal and comparing its contents after each stage. TakeJournal empties
// what it returns, so a comparison covers only what ran since the last call, and a call whose
// result is ignored drops the setup hooks. Tests build a small scene, advance it with app.Step,
// then read the journal, handles or lookups. The shutdown test builds its own engine instead,
// because it has to watch that engine being destroyed. The two empty classes give lookups one type
// derived from Probe and one unrelated to it.
class Special : public Probe {};
class Other : public engine::Behaviour {};

// Appends to the parent's children, so the order of calls sets the sibling order that the lookup
// and index tests rely on. The parent must not be null.
GameObject* Child(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST_F(EngineTest, HooksOfOneBehaviourRunInTheirFixedOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_EQ(TakeJournal(), (Lines{"a:Awake", "a:OnEnable"}));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a:Update", "a:LateUpdate"}));
    // Only marks the object, which is why the next frame still shows a full Update and LateUpdate
    // before the teardown hooks.
    engine::Destroy(a);
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EngineTest, AwakeWaitsForTheFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    // Must come before the probes are added: on an active object AddComponent would run Awake at
    // once.
    parent->SetActive(false);
    GameObject* child = Child("child", parent);
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own flag, which the parent's state leaves alone;
    // activeInHierarchy also needs the ancestors to be active.
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // Activation finishes both hooks on the parent before it reaches the child, whereas the frame
    // below goes phase by phase: both Starts, then both Updates, then both LateUpdates.
    EXPECT_EQ(TakeJournal(),
              (Lines{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"parent:Start", "child:Start", "parent:Update", "child:Update",
                                    "parent:LateUpdate", "child:LateUpdate"}));
}

TEST_F(EngineTest, DeactivationDisablesTheTreeAndReactivationDoesNotAwakeAgain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = Child("child", parent);
    // With recordUpdates off the per-frame lines stay out, so an empty journal after a Step means
    // that no other hook ran.
    parent->AddComponent<Probe>()->recordUpdates = false;
    child->AddComponent<Probe>()->recordUpdates = false;
    app.Step();
    TakeJournal();

    parent->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Lines{"parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(false);  // already inactive in the hierarchy: no hook
    EXPECT_TRUE(TakeJournal().empty());

    // The child's own flag was cleared above, so waking the parent enables the parent alone and
    // the child waits for its own SetActive.
    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"parent:OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"child:OnEnable"}));
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());  // no second Start
}

TEST_F(EngineTest, ADisabledBehaviourAwakesButStartsOnlyOnceEnabled) {
    GameObject* a = GameObject::Create("a");
    GameObject* holder = GameObject::Create("holder");
    // Keeps the probe from waking inside AddComponent, so that it can be disabled before its first
    // activation.
    holder->SetActive(false);
    Probe* p = holder->AddComponent<Probe>();
    p->SetEnabled(false);
    holder->SetActive(true);
    // Awake depends on the object being active, not on the enabled flag; OnEnable and Start need
    // both.
    EXPECT_EQ(TakeJournal(), (Lines{"holder:Awake"}));
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());

    p->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (Lines{"holder:OnEnable"}));
    // Each change runs its hook at once, even with no frame between them. The pending Start is
    // neither lost nor doubled by the toggling.
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (Lines{"holder:OnDisable", "holder:OnEnable"}));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"holder:Start", "holder:Update", "holder:LateUpdate"}));
    EXPECT_TRUE(p->isActiveAndEnabled());
    (void)a;
}

class Spawner : public engine::Behaviour {
public:
    // Writes its own line before creating the object, so the newcomer's Awake and OnEnable appear
    // after it and show that they ran inside this Update.
    void Update() override {
        // Without this guard a new object would appear each frame and add its hooks to the second
        // frame's journal.
        if (spawned) return;
        spawned = true;
        enginetest::Journal().push_back("spawner:Update");
        GameObject::Create("late")->AddComponent<Probe>();
    }
    bool spawned = false;
};

TEST_F(EngineTest, UpdatesRunInCreationOrderAndNewcomersStartNextFrame) {
    GameObject* c = GameObject::Create("c");
    GameObject* b = GameObject::Create("b");
    // The spawner comes first both in object creation and in component addition, so its Update
    // precedes b's even once c sits below b.
    c->AddComponent<Spawner>();
    b->AddComponent<Probe>();
    // Reparenting changes the scene order but not the creation order of updates.
    c->transform()->SetParent(b->transform());
    TakeJournal();
    app.Step();
    // The newcomer wakes in the middle of the update phase but gets no Start, Update or LateUpdate
    // in this frame. The spawner records no Start, so b:Start stands alone.
    EXPECT_EQ(TakeJournal(), (Lines{"b:Start", "spawner:Update", "late:Awake", "late:OnEnable",
                                    "b:Update", "b:LateUpdate"}));
    app.Step();
    EXPECT_EQ(TakeJournal(),
              (Lines{"late:Start", "b:Update", "late:Update", "b:LateUpdate", "late:LateUpdate"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = Child("child", parent);
    parent->AddComponent<Probe>()->recordUpdates = false;
    child->AddComponent<Probe>()->recordUpdates = false;
    // Handles are taken while the objects live, because the raw pointers cannot be asked later
    // whether their objects are gone.
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    app.Step();
    TakeJournal();

    engine::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(TakeJournal().empty());
    app.Step();
    // Teardown makes two passes over the tree: the parent and child are both disabled before
    // either gets OnDestroy.
    EXPECT_EQ(TakeJournal(), (Lines{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy",
                                    "child:OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::Find("child"), nullptr);
}

TEST_F(EngineTest, DelayedDestroyCountsEngineSeconds) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ref = a;
    // The delay falls between two frame ends, 0.3 < 0.35 < 0.4, so the result does not hinge on
    // rounding.
    engine::Destroy(a, 0.35f);
    app.Step(3);  // 0.3 s
    EXPECT_TRUE(ref);
    app.Step();  // 0.4 s
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyImmediateRunsTheHooksAtOnce) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    Ref<GameObject> ref = a;
    TakeJournal();
    // Runs both hooks before returning, and the handle reads null without a frame passing.
    engine::DestroyImmediate(a);
    EXPECT_EQ(TakeJournal(), (Lines{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(a->IsDestroyed());  // the memory lives until the frame ends
    engine::DestroyImmediate(a);    // twice is harmless
    // The object is already destroyed, so this must not queue a second teardown; the Step below
    // would reveal one.
    engine::Destroy(a);
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EngineTest, AComponentCanBeDestroyedAlone) {
    GameObject* a = GameObject::Create("a");
    Probe* p = a->AddComponent<Probe>();
    Other* o = a->AddComponent<Other>();
    app.Step();
    TakeJournal();
    engine::Destroy(p);
    // Until the frame ends a component marked for destruction is still found and still updated.
    EXPECT_EQ(a->GetComponent<Probe>(), p);
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(a->GetComponent<Other>(), o);
    EXPECT_FALSE(a->IsDestroyed());

    engine::LogCapture log;
    // A transform cannot be removed from its object: the call logs one error and leaves it in
    // place.
    engine::DestroyImmediate(a->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "transform"), 1);
    EXPECT_FALSE(a->transform()->IsDestroyed());
}

TEST_F(EngineTest, AnObjectThatNeverWokeGetsNoDestroyHooks) {
    GameObject* a = GameObject::Create("a");
    // Deactivating before AddComponent means Awake never runs, and without it there is no
    // OnDisable or OnDestroy either.
    a->SetActive(false);
    a->AddComponent<Probe>();
    engine::DestroyImmediate(a);
    EXPECT_TRUE(TakeJournal().empty());
}

class Reader : public engine::Behaviour {
public:
    // No test changes it, so reading 7 after the destroy shows that the memory was kept intact.
    int value = 7;
};

TEST_F(EngineTest, HandlesReadNullAfterDestroyEvenWhileTheMemoryIsKept) {
    GameObject* a = GameObject::Create("a");
    Reader* r = a->AddComponent<Reader>();
    Ref<Reader> ref = r;
    // Converting to a base handle is implicit. Going back down is explicit and checks the real
    // type: Reader succeeds, while Probe gives an empty handle rather than a bad pointer.
    Ref<engine::Behaviour> up = ref;
    Ref<Reader> down(up);
    Ref<Probe> wrong(up);
    EXPECT_EQ(down.Get(), r);
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(up == ref);
    EXPECT_TRUE(ref == r);

    // Holds the memory only; the behaviour is still destroyed along with its object. It has to be
    // taken before the destroy, since the checks below read through it.
    std::shared_ptr<Reader> kept = engine::Keep(r);
    engine::Destroy(a);
    app.Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(down.IsDestroyed());
    // A handle whose target died compares equal to one that never had a target.
    EXPECT_TRUE(ref == Ref<Reader>());
    // The kept memory stays readable, and knows it is destroyed.
    EXPECT_EQ(kept->value, 7);
    EXPECT_TRUE(kept->IsDestroyed());
    EXPECT_EQ(kept->gameObject(), nullptr);
    // Even a fresh handle made from the still valid pointer is empty, because the object behind it
    // counts as destroyed.
    EXPECT_FALSE(Ref<Reader>(kept.get()));

    Reader loose;  // not made by the engine
    EXPECT_FALSE(Ref<Reader>(&loose));
    // Returns null rather than an owner for an object on the stack, which must not be freed
    // through a shared pointer.
    EXPECT_EQ(engine::Keep(&loose), nullptr);
}

class Listener : public engine::Behaviour {
public:
    // Sums the values instead of counting calls, so the total tells which raises arrived: 2 for
    // the first alone, 5 if the second had got through.
    void OnPing(int v) { total += v; }
    int total = 0;
};

TEST_F(EngineTest, EventsSkipSubscribersThatWereDestroyed) {
    engine::Event<int> ping;
    Listener* l = GameObject::Create("l")->AddComponent<Listener>();
    auto kept = engine::Keep(l);
    // The subscription is never removed by hand, so it is the event that has to notice the dead
    // listener when raised.
    ping.Add(l, &Listener::OnPing);
    ping.Raise(2);
    engine::DestroyImmediate(l->gameObject());
    ping.Raise(3);
    EXPECT_EQ(kept->total, 2);
}

TEST_F(EngineTest, GetComponentMatchesDerivedClassesInOrder) {
    GameObject* a = GameObject::Create("a");
    Special* s = a->AddComponent<Special>();
    Probe* p = a->AddComponent<Probe>();
    // A lookup by base class takes the first match in the order of addition, so the derived
    // Special wins over the exact Probe added after it.
    EXPECT_EQ(a->GetComponent<Probe>(), s);
    EXPECT_EQ(a->GetComponent<Special>(), s);
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    EXPECT_EQ(a->GetComponents<Probe>(), (std::vector<Probe*>{s, p}));
    EXPECT_EQ(a->GetComponent<engine::Transform>(), a->transform());
    EXPECT_EQ(p->GetComponent<Special>(), s);
}

TEST_F(EngineTest, ChildAndParentLookupsSeeActiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* off = Child("off", root);
    GameObject* deep = Child("deep", off);
    GameObject* on = Child("on", root);
    // Also hides deep, whose own flag stays on.
    off->SetActive(false);
    Special* hidden = deep->AddComponent<Special>();
    Special* shown = on->AddComponent<Special>();
    Other* top = root->AddComponent<Other>();

    EXPECT_EQ(root->GetComponentInChildren<Special>(), shown);
    // Passing true includes inactive objects. The search goes depth first, so deep, below the
    // first child, comes before on.
    EXPECT_EQ(root->GetComponentInChildren<Special>(true), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Special>(true), (std::vector<Special*>{hidden, shown}));
    EXPECT_EQ(root->GetComponentsInChildren<Special>(), (std::vector<Special*>{shown}));
    EXPECT_EQ(on->GetComponentInParent<Other>(), top);
    // The upward search begins at the object itself, but skips it here because it is inactive.
    EXPECT_EQ(deep->GetComponentInParent<Special>(), nullptr);
    EXPECT_EQ(deep->GetComponentInParent<Special>(true), hidden);
    // An inactive start does not end the search: it climbs on past off to the active root.
    EXPECT_EQ(deep->GetComponentInParent<Other>(), top);
}

TEST_F(EngineTest, SceneWideLookupsFollowSceneOrderAndSkipInactive) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    GameObject* nested = Child("nested", first);
    GameObject* sleeping = GameObject::Create("sleeping");
    // Added in the reverse of scene order, so finding pn before p2 below shows that results follow
    // the hierarchy: first, nested, second.
    Probe* p2 = second->AddComponent<Probe>();
    Probe* pn = nested->AddComponent<Special>();
    sleeping->AddComponent<Probe>();
    sleeping->SetActive(false);

    EXPECT_EQ(engine::FindObjectOfType<Probe>(), pn);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>(), (std::vector<Probe*>{pn, p2}));
    EXPECT_EQ(engine::FindObjectOfType<Special>(), pn);
    EXPECT_EQ(engine::FindObjectOfType<Other>(), nullptr);

    EXPECT_EQ(engine::Find("nested"), nested);
    // A bare name matches at any depth and a slash steps down a level. A leading slash ties the
    // path to the scene's root, so "/nested" finds nothing.
    EXPECT_EQ(engine::Find("first/nested"), nested);
    EXPECT_EQ(engine::Find("/first/nested"), nested);
    EXPECT_EQ(engine::Find("/nested"), nullptr);
    EXPECT_EQ(engine::Find("sleeping"), nullptr);
    EXPECT_EQ(engine::Find("missing"), nullptr);
}

TEST_F(EngineTest, TransformFindsChildrenByPathAndIndex) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child("a", root);
    GameObject* b = Child("b", a);
    GameObject* c = Child("c", root);
    a->SetActive(false);  // Find sees inactive children
    engine::Transform* t = root->transform();
    EXPECT_EQ(t->childCount(), 2);
    EXPECT_EQ(t->GetChild(0), a->transform());
    EXPECT_EQ(t->GetChild(1), c->transform());
    EXPECT_EQ(t->Find("a/b"), b->transform());
    // Each part of a path is matched against direct children only; b lies one level deeper and
    // needs "a/b".
    EXPECT_EQ(t->Find("b"), nullptr);
    EXPECT_EQ(t->Find(""), t);

    engine::LogCapture log;
    // With two children the valid indices are 0 and 1. Both 2 and -1 give null and log one error
    // each, hence the count of 2.
    EXPECT_EQ(t->GetChild(2), nullptr);
    EXPECT_EQ(t->GetChild(-1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "out of range"), 2);

    // Moving c to the front shifts a from index 0 to 1.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(t->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(EngineTest, ReparentingUnderOwnChildIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = Child("b", a);
    engine::LogCapture log;
    // Accepting this would close a loop in the hierarchy. The call logs an error and leaves both
    // parent links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "own child"), 1);
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(EngineTest, MovingUnderAnInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    TakeJournal();
    // The object's own flag stays on, but its state in the hierarchy changes, so the hook runs
    // inside SetParent. Going back to the root enables it without a second Awake.
    a->transform()->SetParent(off->transform());
    EXPECT_EQ(TakeJournal(), (Lines{"a:OnDisable"}));
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (Lines{"a:OnEnable"}));
}

}  // namespace

namespace {

class Reviver : public engine::Behaviour {
protected:
    // Teardown code that reaches a manager which then makes itself anew, as per-scene
    // singletons do.
    void OnDestroy() override {
        // Written before the new object is made, so its Awake and OnEnable follow this line in the
        // journal.
        enginetest::Journal().push_back("reviver:OnDestroy");
        engine::GameObject::Create("revived")->AddComponent<Probe>()->recordUpdates = false;
    }
};

TEST(EngineShutdown, DestroysEveryObjectKeptOnesAndLateComersIncluded) {
    // This test does not use the EngineTest fixture, so it drops leftover journal lines itself.
    enginetest::Journal().clear();
    {
        // Lives in an inner block so that its destructor, the thing under test, has finished
        // before the checks.
        engine::HeadlessEngine app;
        engine::GameObject* kept = engine::GameObject::Create("kept");
        kept->AddComponent<Probe>()->recordUpdates = false;
        engine::DontDestroyOnLoad(kept);
        engine::GameObject::Create("reviver")->AddComponent<Reviver>();
        app.Step();
        TakeJournal();
    }
    // The scene's object goes first and the one marked DontDestroyOnLoad after it. The object born
    // during teardown goes last, with its own full set of hooks.
    EXPECT_EQ(TakeJournal(),
              (Lines{"reviver:OnDestroy", "revived:Awake", "revived:OnEnable", "kept:OnDisable",
                     "kept:OnDestroy", "revived:OnDisable", "revived:OnDestroy"}));
    EXPECT_EQ(engine::Engine::Current(), nullptr);
}

class Killer : public engine::Behaviour {
public:
    Ref<engine::GameObject> victim;

protected:
    // Runs every frame, so from the second frame on it passes a handle that reads null, which must
    // do nothing.
    void Update() override { engine::DestroyImmediate(victim); }
};

TEST_F(EngineTest, ABehaviourDestroyedEarlierInTheFrameDoesNotUpdate) {
    // Created before the victim so that its Update comes first in the frame.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>();
    killer->victim = victim;
    TakeJournal();
    app.Step();
    // Start had already run for the victim ahead of the updates, but its Update and LateUpdate are
    // skipped once it is destroyed.
    EXPECT_EQ(TakeJournal(), (Lines{"victim:Start", "victim:OnDisable", "victim:OnDestroy"}));
    app.Step();
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace

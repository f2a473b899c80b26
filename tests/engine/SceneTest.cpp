// Scenes loaded by name, kept objects, background loads, and templates.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using enginetest::EngineTest;
using enginetest::Probe;
using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

// Wakes and reports whether its sibling object already exists: scene objects wake only after
// the whole scene is built.
class LooksAround : public engine::Behaviour {
public:
    // "first" is created before "second" in the scene builder, so "yes" can only be journaled if
    // Awake is held back until the builder has returned.
    void Awake() override {
        enginetest::Journal().push_back(std::string("sees second:") +
                                        (engine::Find("second") ? "yes" : "no"));
    }
};

class SceneTest : public EngineTest {
protected:
    // Both builders and the loaded handler are in place before a test body runs. The handler
    // writes to the same journal as the probes, so one list shows the order of waking, destruction
    // and the loaded event.
    SceneTest() {
        SceneManager::Register("One", [] {
            GameObject::Create("first")->AddComponent<LooksAround>();
            GameObject::Create("second")->AddComponent<Probe>()->recordUpdates = false;
        });
        SceneManager::Register("Two", [] {
            GameObject::Create("other")->AddComponent<Probe>()->recordUpdates = false;
        });
        SceneManager::sceneLoaded().Add(engine::Event<const std::string&>::Handler(
            [](const std::string& name) { enginetest::Journal().push_back("loaded:" + name); }));
    }
};

// LoadScene only notes the request. The active name stays empty until Step reaches the end of its
// frame, where the switch happens.
TEST_F(SceneTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    SceneManager::LoadScene("One");
    EXPECT_EQ(SceneManager::activeSceneName(), "");
    app.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    // The loaded event comes after the new objects have woken. There is no "second:Start" yet: the
    // objects arrived at the end of this frame, so Start waits for the next one.
    EXPECT_EQ(TakeJournal(),
              (Lines{"sees second:yes", "second:Awake", "second:OnEnable", "loaded:One"}));
    Ref<GameObject> second = engine::Find("second");
    EXPECT_EQ(second->sceneName(), "One");

    SceneManager::LoadScene("Two");
    app.Step();
    // The old scene still gets its share of the frame: Start runs first, then the switch disables
    // and destroys its objects before the new ones wake.
    EXPECT_EQ(TakeJournal(), (Lines{"second:Start", "second:OnDisable", "second:OnDestroy",
                                    "other:Awake", "other:OnEnable", "loaded:Two"}));
    // The Ref turns false once its object is destroyed, where a raw pointer would dangle.
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsWithTheirState) {
    GameObject* keeper = GameObject::Create("keeper");
    Probe* p = keeper->AddComponent<Probe>();
    p->recordUpdates = false;
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(keeper->transform());
    engine::DontDestroyOnLoad(p);  // a component keeps its object
    GameObject* dropped = GameObject::Create("dropped");
    // "dropped" is destroyed by the first load, so it is watched through a Ref; the raw pointer
    // must not be followed after that.
    Ref<GameObject> droppedRef = dropped;

    {
        // Only a root object can be kept by itself. The refused call logs one warning and leaves
        // the child where it was, so it is still found as "keeper/child" after the loads.
        engine::LogCapture log;
        engine::DontDestroyOnLoad(child);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "root"), 1);
    }
    // Two loads in a row make the kept objects pass through a switch from no scene and then one
    // from "Two" to "One".
    SceneManager::LoadScene("Two");
    app.Step();
    SceneManager::LoadScene("One");
    app.Step();
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(engine::Find("keeper"), keeper);
    EXPECT_EQ(engine::Find("keeper/child"), child);
    EXPECT_EQ(keeper->sceneName(), "DontDestroyOnLoad");
    // Scene "One" brings a Probe of its own on "second". The keeper's probe is older, yet it is
    // listed after it.
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().back(), p);  // kept objects come last
    // The journal is taken once, so it covers both loads, and a destruction of the keeper in
    // either of them would be counted.
    const Lines journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper:OnDestroy"), 0);
}

// The two ways of loading each log one error, hence the count of 2. No request stays pending, so
// the following Step has nothing to switch to.
TEST_F(SceneTest, AnUnknownSceneIsRefusedWithAnError) {
    engine::LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    app.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Nowhere\" is not registered"), 2);
    EXPECT_EQ(SceneManager::activeSceneName(), "");
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    auto op = SceneManager::LoadSceneAsync("One");
    ASSERT_NE(op, nullptr);
    // This has to come before the first Step that could finish the load, since an allowed load
    // switches in the same frame in which it is ready.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        app.Step();
        seen.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and stops at 0.9 until activation is allowed. The comparison
    // is exact: 0.3f added three times gives the float just above 0.9f, so a plain running sum
    // would not match.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "");

    op->SetAllowSceneActivation(true);
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
}

// Its routine lives on an object of the scene being replaced. The switch destroys that object, so
// the line after co_await must not be reached.
class Loader : public engine::Behaviour {
public:
    engine::Routine Load() {
        auto op = SceneManager::LoadSceneAsync("Two");
        co_await op;
        enginetest::Journal().push_back("never: the loader went with its scene");
    }
    void OnDestroy() override { enginetest::Journal().push_back("loader gone"); }
};

TEST_F(SceneTest, AllowedBackgroundLoadSwitchesOnceLoaded) {
    SceneManager::LoadScene("One");
    app.Step();
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->StartRoutine(loader->Load());
    // Drops the lines left by loading "One", so that the later checks see only what the background
    // load caused.
    TakeJournal();
    // Two frames leave the load at two thirds; the third completes it and switches at once, since
    // nobody held activation back.
    app.Step(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    app.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    const Lines journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "loader gone"), journal.end());
    app.Step();
    // One more frame gives a wrongly surviving routine the chance to resume. Its line would then
    // stand beside "other:Start" and fail the comparison.
    EXPECT_EQ(TakeJournal(), (Lines{"other:Start"}));
}

TEST_F(SceneTest, ALaterRequestReplacesAPendingOne) {
    engine::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("One");
    SceneManager::LoadScene("Two");
    // A background load needs three frames, so after four "One" would have appeared if its request
    // were still alive. The replaced operation stays not done.
    app.Step(4);
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "replaces"), 1);
}

// ---- templates ----

class Marker : public engine::Behaviour {
public:
    void Awake() override {
        // Awake sees the whole tree, placed.
        seenChild = transform()->Find("body/flag") != nullptr;
        seenPosition = transform()->position();
    }
    bool seenChild = false;
    engine::Vector3 seenPosition;
};

class TemplateTest : public EngineTest {
protected:
    // The template builder receives a ready root and adds to it. The parts are created as roots
    // and attached with false, which keeps their local values, so the flag ends up 2 above the
    // root wherever that is placed.
    TemplateTest() {
        engine::Templates::Register("House", [](GameObject& root) {
            root.AddComponent<Marker>();
            GameObject* body = GameObject::Create("body");
            body->transform()->SetParent(root.transform(), false);
            GameObject* flag = GameObject::Create("flag");
            flag->transform()->SetParent(body->transform(), false);
            flag->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
            flag->AddComponent<Probe>()->recordUpdates = false;
        });
    }
};

TEST_F(TemplateTest, InstantiateMakesAFreshPlacedTreeEachTime) {
    GameObject* parent = GameObject::Create("village");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The position is in world space even with a parent: 12 under a parent at 10 gives a local x
    // of 2.
    GameObject* a = engine::Instantiate("House", {12.0f, 3.0f, 0.0f}, parent->transform());
    GameObject* b = engine::Instantiate("House", {0.0f, 0.0f, 0.0f});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "House");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->localPosition(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(a->GetComponent<Marker>()->seenChild);
    EXPECT_EQ(a->GetComponent<Marker>()->seenPosition, (engine::Vector3{12.0f, 3.0f, 0.0f}));
    // The root's height of 3 plus the flag's own 2 gives 5.
    EXPECT_EQ(a->transform()->Find("body/flag")->position(), (engine::Vector3{12.0f, 5.0f, 0.0f}));
    // One pair of lines for each of the two trees; Marker writes nothing to the journal.
    EXPECT_EQ(TakeJournal(), (Lines{"flag:Awake", "flag:OnEnable", "flag:Awake", "flag:OnEnable"}));
    EXPECT_NE(a->transform()->Find("body/flag"), b->transform()->Find("body/flag"));
}

// Nothing wakes while an ancestor is inactive. Activating the parent later gives the flag the same
// Awake and OnEnable it would have had at once.
TEST_F(TemplateTest, UnderAnInactiveParentATemplateWakesOnActivation) {
    GameObject* parent = GameObject::Create("hidden");
    parent->SetActive(false);
    engine::Instantiate("House", parent->transform());
    EXPECT_TRUE(TakeJournal().empty());
    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"flag:Awake", "flag:OnEnable"}));
}

TEST_F(TemplateTest, AnUnknownTemplateIsRefusedWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("Castle", {1.0f, 1.0f, 0.0f}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Castle\" is not registered"), 1);
    EXPECT_TRUE(engine::Templates::IsRegistered("House"));
}

}  // namespace

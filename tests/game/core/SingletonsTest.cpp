// Singleton bases: creation, survival and re-creation across scene loads, duplicates, and
// the app-wide instance after its destruction.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/Singletons.h"

namespace game {
namespace {

struct Hooks {
    int awakes = 0;
    int destroys = 0;
    bool initedInDestroy = true;
};
Hooks g_global;
Hooks g_local;

class GlobalProbe : public vhGlobalSingletonBehaviour<GlobalProbe> {
public:
    void DoAwake() override { ++g_global.awakes; }
    void DoDestroy() override { ++g_global.destroys; }
    int value = 0;
};

class LocalProbe : public vhLocalSingletonBehaviour<LocalProbe> {
public:
    void DoAwake() override { ++g_local.awakes; }
    void DoDestroy() override {
        ++g_local.destroys;
        g_local.initedInDestroy = Inited();
    }
    int value = 0;
};

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        g_global = Hooks();
        g_local = Hooks();
        engine::SceneManager::Register("Empty", [] {});
    }
    // Loads the scene and runs the frame in which the switch happens.
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        eng.Step();
    }
    engine::HeadlessEngine eng;
};

TEST_F(Singletons, FirstAccessMakesOneInstanceOnAnObjectNamedAfterTheClass) {
    GlobalProbe* timer = GlobalProbe::I();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->gameObject()->name(), "GlobalProbe");
    EXPECT_EQ(GlobalProbe::Instance(), timer);
    EXPECT_EQ(g_global.awakes, 1);
    EXPECT_EQ(engine::FindObjectsOfType<GlobalProbe>().size(), 1u);

    EXPECT_FALSE(LocalProbe::Inited());
    LocalProbe* local = LocalProbe::I();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->gameObject()->name(), "LocalProbe");
    EXPECT_TRUE(LocalProbe::Inited());
    EXPECT_EQ(LocalProbe::I(), local);
    EXPECT_EQ(g_local.awakes, 1);
}

TEST_F(Singletons, TheAppWideInstanceSurvivesSceneLoads) {
    GlobalProbe::I()->value = 7;
    const auto id = GlobalProbe::I()->GetInstanceID();
    Load("Empty");
    Load("Empty");
    EXPECT_EQ(GlobalProbe::I()->GetInstanceID(), id);
    EXPECT_EQ(GlobalProbe::I()->value, 7);
    EXPECT_EQ(GlobalProbe::I()->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(g_global.awakes, 1);
}

TEST_F(Singletons, APerSceneInstanceIsMadeAgainAfterItsSceneIsGone) {
    LocalProbe* first = LocalProbe::I();
    first->value = 3;
    const auto firstId = first->GetInstanceID();
    Load("Empty");
    EXPECT_FALSE(LocalProbe::Inited());
    EXPECT_EQ(g_local.destroys, 1);
    EXPECT_FALSE(g_local.initedInDestroy);

    LocalProbe* second = LocalProbe::I();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->value, 0);
    EXPECT_EQ(second->gameObject()->name(), "LocalProbe");
    EXPECT_EQ(g_local.awakes, 2);
}

TEST_F(Singletons, ADuplicateIsDestroyedWithAWarningAndTheFirstKeepsItsState) {
    engine::SceneManager::Register("WithCopies", [] {
        engine::GameObject* go = engine::GameObject::Create("copies");
        go->AddComponent<GlobalProbe>()->value = 99;
        engine::GameObject::Create("localCopy")->AddComponent<LocalProbe>();
    });
    GlobalProbe::I()->value = 5;
    GlobalProbe* first = GlobalProbe::I();

    engine::LogCapture log;
    Load("WithCopies");
    LocalProbe* local = LocalProbe::I();
    EXPECT_EQ(local->gameObject()->name(), "localCopy");
    engine::GameObject::Create("another")->AddComponent<LocalProbe>();
    eng.Step();

    EXPECT_EQ(GlobalProbe::I(), first);
    EXPECT_EQ(first->value, 5);
    EXPECT_EQ(engine::Find("copies"), nullptr);
    EXPECT_EQ(engine::Find("another"), nullptr);
    EXPECT_EQ(LocalProbe::I(), local);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "GlobalProbe"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LocalProbe"), 1);
    EXPECT_EQ(g_global.awakes, 1);
    EXPECT_EQ(g_local.awakes, 1);
}

TEST_F(Singletons, AnObjectTheSceneAlreadyHoldsIsUsed) {
    engine::SceneManager::Register("Placed", [] {
        engine::GameObject::Create("placedGlobal")->AddComponent<GlobalProbe>()->value = 42;
        engine::GameObject::Create("placedLocal")->AddComponent<LocalProbe>()->value = 43;
    });
    Load("Placed");
    EXPECT_EQ(GlobalProbe::I()->value, 42);
    EXPECT_EQ(GlobalProbe::I()->gameObject()->name(), "placedGlobal");
    EXPECT_EQ(LocalProbe::I()->value, 43);
    EXPECT_EQ(engine::Find("LocalProbe"), nullptr);
}

TEST_F(Singletons, LoadAndTheEngineBothRunningTheCreationHandlerRunDoAwakeOnce) {
    // Inside a scene builder the engine holds objects back from waking until the whole scene
    // exists, so I() wakes the new instance itself and the engine's later call is ignored.
    LocalProbe* made = nullptr;
    engine::SceneManager::Register("AsksEarly", [&made] { made = LocalProbe::I(); });
    Load("AsksEarly");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(g_local.awakes, 1);
    EXPECT_EQ(LocalProbe::I(), made);
}

TEST_F(Singletons, AnAppWideInstanceStaysReadableAfterItsDestruction) {
    GlobalProbe* timer = GlobalProbe::I();
    timer->value = 11;
    engine::Destroy(timer->gameObject());
    eng.Step(3);  // past the frame that frees unheld memory

    EXPECT_EQ(g_global.destroys, 1);
    EXPECT_EQ(GlobalProbe::I(), timer);
    EXPECT_TRUE(GlobalProbe::I()->IsDestroyed());
    EXPECT_EQ(GlobalProbe::I()->value, 11);
    EXPECT_EQ(engine::Find("GlobalProbe"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<GlobalProbe>(), nullptr);
    EXPECT_EQ(g_global.awakes, 1);
}

TEST(SingletonRuns, EachEngineRunStartsWithoutAnInstance) {
    std::uint64_t firstId = 0;
    {
        engine::HeadlessEngine first;
        firstId = GlobalProbe::I()->GetInstanceID();
    }
    engine::HeadlessEngine second;
    GlobalProbe* fresh = GlobalProbe::I();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetInstanceID(), firstId);
    EXPECT_FALSE(fresh->IsDestroyed());
}

TEST(SingletonRuns, WithoutARunningEngineThereIsNoInstanceAndNoCrash) {
    { engine::HeadlessEngine finished; }
    engine::LogCapture log;
    EXPECT_EQ(GlobalProbe::I(), nullptr);
    EXPECT_EQ(LocalProbe::I(), nullptr);
    EXPECT_FALSE(LocalProbe::Inited());
    EXPECT_GE(log.Count(engine::LogLevel::Error, "needs a running engine"), 2);
}

}  // namespace
}  // namespace game

// Edition switches act once, when their object wakes, by what the build is.
#include "FrontendTestSupport.h"
#include "game/frontend/EditionSwitches.h"

namespace fronttest {
namespace {

using namespace game;

// Wakes edition switches under a chosen build and sorts what becomes of their object: left as it
// was, left without the switch, made inactive, or destroyed. Run stores the build in the shared
// BuildEdition::Current(), adds a marker component and then the switch, steps one frame and looks
// at what remains. The build must be in place before the switch is added, because the switch acts
// on waking. Current() outlives a test, so the fixture's destructor puts a default build back.
enum class Outcome { Kept, KeptWithoutSwitch, Hidden, Gone };

class EditionSwitchesTest : public FrontendTest {
protected:
    ~EditionSwitchesTest() override { BuildEdition::Current() = BuildEdition(); }

    template <class S>
    Outcome Run(const BuildEdition& build) {
        BuildEdition::Current() = build;
        engine::GameObject* go = engine::GameObject::Create("Switched");
        go->AddComponent<WelcomeMark>();
        go->AddComponent<S>();
        // The switch may have destroyed the object already, which leaves go dangling; the Ref
        // turns empty instead and can still be asked.
        const engine::Ref<engine::GameObject> kept(go);
        // Read before any frame runs, so it tells immediate destruction from one that waits for
        // the frame below.
        const bool goneAtOnce = !kept;
        Step();
        engine::GameObject* after = kept.Get();
        Outcome o = Outcome::Gone;
        if (after != nullptr) {
            // Inactive is tested first, so a hidden object counts as Hidden whether or not its
            // switch is still there.
            o = !after->activeSelf()                  ? Outcome::Hidden
                : after->GetComponent<S>() == nullptr ? Outcome::KeptWithoutSwitch
                                                      : Outcome::Kept;
            EXPECT_NE(after->GetComponent<WelcomeMark>(), nullptr) << "the other components stay";
            engine::DestroyImmediate(after);
        }
        if (o == Outcome::Gone) lastGoneAtOnce = goneAtOnce;
        return o;
    }
    // A plain component the switches must leave alone.
    class WelcomeMark : public engine::Behaviour {};
    // Written only when Run returns Gone; after other outcomes it still holds an earlier run's
    // value, so read it right after a Gone.
    bool lastGoneAtOnce = false;
};

TEST_F(EditionSwitchesTest, OurDesktopBuild) {
    const BuildEdition ours;
    EXPECT_EQ(Run<AdOnly>(ours), Outcome::Gone);
    EXPECT_TRUE(lastGoneAtOnce);
    EXPECT_EQ(Run<AnalyticsOnly>(ours), Outcome::Kept);
    EXPECT_EQ(Run<CollectorsEditorOnly>(ours), Outcome::KeptWithoutSwitch);
    EXPECT_EQ(Run<AppleOnly>(ours), Outcome::Hidden);
    EXPECT_EQ(Run<DesktopOnly>(ours), Outcome::Kept);
    EXPECT_EQ(Run<MacOnly>(ours), Outcome::Gone);
    EXPECT_TRUE(lastGoneAtOnce);
    EXPECT_EQ(Run<MobileOnly>(ours), Outcome::Gone);
    EXPECT_EQ(Run<OnlyDontMac>(ours), Outcome::Kept);
    EXPECT_EQ(Run<PremiumOnly>(ours), Outcome::Hidden);
    EXPECT_EQ(Run<StandardEditorOnly>(ours), Outcome::Kept);
    EXPECT_EQ(Run<GoogleAndAppStoreOnly>(ours), Outcome::Gone);
    EXPECT_EQ(Run<GoogleAndIosOnly>(ours), Outcome::Gone);
}

TEST_F(EditionSwitchesTest, TheGooglePlayPhoneBuild) {
    BuildEdition phone;
    phone.platform = BuildEdition::Platform::Android;
    phone.store = BuildEdition::Store::GooglePlay;
    phone.advertising = true;
    phone.googlePlayServices = true;
    phone.applicationId = "com.google.hamlet";
    EXPECT_EQ(Run<AdOnly>(phone), Outcome::Kept);
    EXPECT_EQ(Run<DesktopOnly>(phone), Outcome::Gone);
    EXPECT_TRUE(lastGoneAtOnce);
    EXPECT_EQ(Run<MobileOnly>(phone), Outcome::Kept);
    EXPECT_EQ(Run<GoogleAndAppStoreOnly>(phone), Outcome::Kept);
    EXPECT_EQ(Run<GoogleAndIosOnly>(phone), Outcome::Kept);
    // Platform, store and services stay as they were, so the id alone makes the difference here,
    // and the services alone below.
    phone.applicationId = "org.hamlet";
    EXPECT_EQ(Run<GoogleAndIosOnly>(phone), Outcome::Gone);
    phone.applicationId = "com.google.hamlet";
    phone.googlePlayServices = false;
    EXPECT_EQ(Run<GoogleAndIosOnly>(phone), Outcome::Gone);
}

}  // namespace
}  // namespace fronttest

// The level templates carry what their classes look up: touch items, work spots, the parts of
// houses and building sites, the figures of units and the panel's fill and label.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Cableway.h"
#include "game/objects/House.h"
#include "game/objects/Portal.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/rules/ObjectsManager.h"
#include "game/templates/Templates.h"
#include "game/units/Fireman.h"
#include "game/units/Healer.h"
#include "game/units/Humorist.h"
#include "game/units/PathesHighlighter.h"
#include "game/units/Wizard.h"
#include "game/units/Worker.h"
#include "toolkit/TouchItem.h"

namespace game {
namespace {

// These tests build single objects from the registered templates and look at their parts, without
// setting up a playable level.
class LevelTemplatesTest : public ::testing::Test {
protected:
    // The engine is a member, so it exists before SetUp registers the templates and until the test
    // is over.
    engine::HeadlessEngine eng;
    void SetUp() override { RegisterTemplates(); }

    // Returns null in two cases. An unknown template name is reported as a failure here, but a
    // template without a T component gives null silently, so the caller has to check the result.
    template <class T>
    T* Make(const std::string& name) {
        engine::GameObject* go = engine::Instantiate(name, {});
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The ASSERT leaves this helper but not the test that called it. A caller that goes on to use
    // the object therefore needs its own null check, as the house loop has.
    static void ExpectTappable(const BaseMapObject* obj, const std::string& name) {
        ASSERT_NE(obj, nullptr) << name;
        // uiItem is held through a more general type, so the cast also fails if some other item
        // was attached or none at all.
        EXPECT_NE(dynamic_cast<toolkit::TouchItem*>(obj->uiItem.Get()), nullptr) << name;
        // At least three work points are required, and each must have a visual point to go with
        // it. An object may have more, as the well does with four.
        EXPECT_GE(obj->workPoints.size(), 3u) << name;
        for (const WorkPointPtr& p : obj->workPoints) EXPECT_TRUE(p && p->visualPoint) << name;
    }
};

TEST_F(LevelTemplatesTest, EveryHouseHasItsIconsCallsAndUpgradeMark) {
    // Template names are read from the fields of ObjectsManager, so a renamed template is looked
    // up under its new name here too.
    const ObjectsManager names;
    // The number is the count of unit icons expected on the template. These two are listed by hand
    // because they have no row of three levels.
    std::vector<std::pair<std::string, int>> houses{{"prefab_healerhouse", 1},
                                                    {"prefab_workshop", 3}};
    // Index 0 holds the house of level 1, so icons are level + 1. Four families of three levels
    // and the two above give 14 houses.
    for (int level = 0; level < 3; ++level) {
        for (const auto* family : {&names.prefabs_houses, &names.prefabs_wizardHouses,
                                   &names.prefabs_firemanHouses, &names.prefabs_humoristHouses}) {
            houses.emplace_back((*family)[static_cast<std::size_t>(level)], level + 1);
        }
    }
    for (const auto& [name, icons] : houses) {
        auto* house = Make<House>(name);
        ExpectTappable(house, name);
        // ExpectTappable has already reported a null house, so the loop goes on to the remaining
        // names.
        if (!house) continue;
        EXPECT_EQ(static_cast<int>(house->iconUnit.size()), icons) << name;
        // The parts are joined in one check, so a failure names the template but not which part is
        // missing.
        EXPECT_TRUE(house->m_HealerIcon && house->m_ActiveHealerIcon && house->tentacles &&
                    house->effects && house->anim_workerAtHome)
            << name;
        // The upgrade mark is found by its child name, so that name in the template must stay as
        // it is.
        EXPECT_NE(house->transform()->Find("upgradeableIcon"), nullptr) << name;
    }
}

TEST_F(LevelTemplatesTest, SitesPilesAndTheFallbackAreTappable) {
    auto* site = Make<BuildingArea>("prefab_buildingArea");
    ExpectTappable(site, "prefab_buildingArea");
    EXPECT_TRUE(site->icon);
    // The building site's "place" is likewise a named child, while its icon is a reference on the
    // component.
    EXPECT_NE(site->transform()->Find("place"), nullptr);
    ExpectTappable(Make<BaseMapObject>("prefab_obstacle"), "prefab_obstacle");
    ExpectTappable(Make<BaseMapObject>("prefab_baseObject"), "prefab_baseObject");
}

TEST_F(LevelTemplatesTest, EveryUnitKindHasAFigureAndTheWorkerItsTools) {
    const ObjectsManager names;
    // The figures are fetched as Unit, the shared base, which is enough for the parts that all
    // five kinds must have.
    for (const std::string& name : {names.prefab_worker, names.prefab_fireman, names.prefab_wizard,
                                    names.prefab_humorist, names.prefab_healer}) {
        auto* unit = Make<Unit>(name);
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_TRUE(unit->modelTransfrom && unit->animator && unit->effect_stun &&
                    unit->effect_speedBoost && unit->effect_slowDown)
            << name;
    }
    // A second worker is fetched by its own class, because the tools are members of Worker.
    auto* worker = Make<Worker>(names.prefab_worker);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->pick && worker->hammer && worker->axe && worker->bag && worker->ico_res &&
                worker->pickEffectTransform && worker->hummerEffectTransform &&
                worker->axeEffectTransform);
}

// Each kind is its own class, with the props, clips and trigger volume it uses.
TEST_F(LevelTemplatesTest, EachUnitKindCarriesWhatItsClassUses) {
    const ObjectsManager names;
    auto* fireman = Make<Fireman>(names.prefab_fireman);
    ASSERT_NE(fireman, nullptr);
    EXPECT_TRUE(fireman->bucket && fireman->bucket_idle && fireman->pipe);
    // A clip length above zero is taken as proof that the animator has the clip.
    for (const char* clip : {"hit", "honk"}) {
        EXPECT_GT(fireman->animator->ClipLength(clip), 0.0f) << clip;
    }
    // The component for animation events has to be on the model's object, where the animator's
    // figure is, and not on the unit's root.
    EXPECT_NE(fireman->modelTransfrom->gameObject()->GetComponent<FiremanAnimationEvents>(),
              nullptr);
    auto* wizard = Make<Wizard>(names.prefab_wizard);
    ASSERT_NE(wizard, nullptr);
    EXPECT_GT(wizard->castClip.length, 0.0f);
    // effect_cast is a template name and not an object, so what is checked is that the name can be
    // instantiated.
    EXPECT_TRUE(engine::Templates::IsRegistered(wizard->effect_cast));
    EXPECT_NE(wizard->modelTransfrom->gameObject()->GetComponent<WizardAnimationEvents>(), nullptr);
    auto* humorist = Make<Humorist>(names.prefab_humorist);
    ASSERT_NE(humorist, nullptr);
    auto* humoristVolume = humorist->GetComponent<HumoristCollider>();
    ASSERT_NE(humoristVolume, nullptr);
    // The trigger volume must point back to the unit it was built with. A reference left null or
    // aimed at another copy would fail here.
    EXPECT_EQ(humoristVolume->m_UnitReference.Get(), humorist);
    auto* healer = Make<Healer>(names.prefab_healer);
    ASSERT_NE(healer, nullptr);
    auto* healerVolume = healer->GetComponent<HealerCollider>();
    ASSERT_NE(healerVolume, nullptr);
    EXPECT_EQ(healerVolume->m_UnitReference.Get(), healer);
    // The dots that mark paths come from a template of their own, looked up by this constant.
    EXPECT_TRUE(engine::Templates::IsRegistered(PathesHighlighter::kDotTemplate));
}

TEST_F(LevelTemplatesTest, WellsPortalsAndStationsHaveTheirParts) {
    auto* well = Make<WaterColumn>("prefab_waterColumn");
    ExpectTappable(well, "prefab_waterColumn");
    ASSERT_NE(well, nullptr);
    // The exact number matters here, unlike the minimum of three that ExpectTappable asks for,
    // because the places have different uses.
    EXPECT_EQ(well->workPoints.size(), 4u) << "the water point, one spare, two queue places";
    EXPECT_TRUE(well->bucket && well->tradePanel && well->lbl_title && well->lbl_textNeeded);
    ExpectTappable(Make<Portal>("prefab_portal"), "prefab_portal");
    auto* station = Make<Cableway>("prefab_cableway");
    ExpectTappable(station, "prefab_cableway");
    ASSERT_NE(station, nullptr);
    // The cabin and the rope are checked along with the end points at both stations, since each is
    // a separate reference to be filled by the template.
    EXPECT_TRUE(station->Cabin && station->Rope && station->sparkleParticles &&
                station->LeftStationRopeStart && station->RightStationRopeFinish &&
                station->CabinLeftStation && station->CabinRightStation);
}

TEST_F(LevelTemplatesTest, TheWorkPanelHasItsFillAndClock) {
    auto* panel = Make<WorkPanel>("prefab_workPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->imageFill && panel->timerLabel);
    // A new panel has to start empty, before any work has set its progress.
    EXPECT_FLOAT_EQ(panel->Fill(), 0.0f);
}

}  // namespace
}  // namespace game

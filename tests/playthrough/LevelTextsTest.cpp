// The texts of the shipped levels' windows stay inside their windows: each window of the level
// screen opened on each of the first levels, every text shown measured against its window.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/vhWindowManager.h"
#include "support/LevelHarness.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace {

// The texts of the window that reach past its background, as "name: why".
std::string TextsOutside(engine::GameObject& window) {
    engine::Transform* back = window.transform()->Find("Background");
    if (!back) back = window.transform()->Find("Content");
    const auto* panel = back ? back->gameObject()->GetComponent<toolkit::SlicedSprite>() : nullptr;
    if (!panel) return "no background";
    const engine::Vector3 centre = back->position();
    const engine::Vector2 half = panel->dimensions() * 0.5f;
    std::string out;
    for (toolkit::TextMesh* text : window.GetComponentsInChildren<toolkit::TextMesh>()) {
        if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
        const engine::Bounds b = text->GetBounds();
        const engine::Vector3 at = text->transform()->position() + b.center;
        const bool inside = at.x - b.extents.x >= centre.x - half.x - 0.5f &&
                            at.x + b.extents.x <= centre.x + half.x + 0.5f &&
                            at.y - b.extents.y >= centre.y - half.y - 0.5f &&
                            at.y + b.extents.y <= centre.y + half.y + 0.5f;
        if (!inside) out += " " + text->gameObject()->name() + " \"" + text->text() + "\"";
    }
    return out;
}

class ShippedLevelTexts : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTexts, StayInsideTheirWindows) {
    testsupport::LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.Load(GetParam()));
    game::vhWindowManager& windows = *game::GameGUIManager::I()->windowManager;
    for (const char* name : {"StartPanel", "StartMessage", "PausePanel", "ConfirmPanel",
                             "SettingsPanel", "FinishPanel"}) {
        game::vhWindow* w = windows.FindWindow(name);
        ASSERT_NE(w, nullptr) << name;
        w->gameObject()->SetActive(true);
        if (engine::Transform* content = w->transform()->Find("Content")) {
            content->gameObject()->SetActive(true);
        }
        level.Step(2);
        EXPECT_EQ(TextsOutside(*w->gameObject()), "") << name;
        w->gameObject()->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ShippedLevelTexts, ::testing::Range(1, 6),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

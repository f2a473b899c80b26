// Every language in a window, with the mouse: the main menu, the language panel, the settings
// and level 1's goal window, each measured with the real font: no label may reach past the box it
// sits in (its fitting room, its button or its window). Screenshots of each screen per language.
// The font the texts are drawn with has a glyph for every letter of every string table.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "FrontEndWindow.h"
#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/Locales.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/frontend/PrivacyConsent.h"
#include "game/gui/TextFit.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/TempDir.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"

namespace {

// Rounding of the font's advances; a real overflow is far larger.
constexpr float kSlack = 1.0f;

struct Rect {
    float left, bottom, right, top;
};

// The code points of UTF-8 text; a broken sequence gives U+FFFD.
std::vector<char32_t> CodePointsOf(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

Rect WorldRect(const engine::Transform* t, engine::Vector2 centre, engine::Vector2 size) {
    const engine::Vector3 c = t->TransformPoint({centre.x, centre.y, 0.0f});
    const engine::Vector3 s = t->lossyScale();
    const float hw = std::fabs(size.x * s.x) * 0.5f, hh = std::fabs(size.y * s.y) * 0.5f;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

std::optional<Rect> ColliderRect(const engine::GameObject* go) {
    const auto* box = go->GetComponent<engine::BoxCollider2D>();
    if (!box) return std::nullopt;
    return WorldRect(go->transform(), box->offset(), box->size());
}

// The box a label has to stay in: the room its fitter keeps it in, else the nearest box of it
// or around it (a button, a list entry, a window's background). None for a free label of a
// scene.
std::optional<Rect> BoxOf(const toolkit::TextMesh* label) {
    const engine::GameObject* go = label->gameObject();
    if (const auto* fit = go->GetComponent<game::TextFitter>()) {
        const float tall = fit->maxHeight > 0.0f ? fit->maxHeight : 1e6f;
        // The fitter's room is in the label's parent's units, hung from the label's position
        // by the label's anchor.
        const engine::Transform* parent = go->transform()->parent();
        const engine::Vector3 at = go->transform()->localPosition();
        const engine::Vector2 a = toolkit::AnchorFraction(label->anchor());
        return WorldRect(parent, {at.x + (0.5f - a.x) * fit->maxWidth, at.y + (0.5f - a.y) * tall},
                         {fit->maxWidth, tall});
    }
    for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (auto r = ColliderRect(t->gameObject())) return r;
        if (const engine::Transform* back = t->Find("Background")) {
            if (auto r = ColliderRect(back->gameObject())) return r;
        }
    }
    return std::nullopt;
}

class LanguagesOnScreenTest
    : public windowtest::FrontEndWindow<::testing::TestWithParam<const char*>> {
protected:
    bool OpenWithProfile() {
        if (!Open()) return false;
        game::Player::I().AddPlayer("Ann");
        game::Player::I().SelectPlayer("Ann");
        // The privacy question was answered on an earlier start.
        engine::Prefs::SetInt(game::PrivacyPolicyManager::PrivacyAnsweredKey, 1);
        return true;
    }
    void ShotOf(const std::string& screen) {
        Shot("language_" + std::string(GetParam()) + "_" + screen);
    }
    // Every shown label measured against its box; what reaches past it, with its text.
    void ExpectNoOverflow(const std::string& screen) {
        SCOPED_TRACE(screen);
        int measured = 0;
        for (toolkit::TextMesh* label : engine::FindObjectsOfType<toolkit::TextMesh>()) {
            if (!label->gameObject()->activeInHierarchy() || label->text().empty()) continue;
            const auto box = BoxOf(label);
            if (!box) continue;
            ++measured;
            const engine::Bounds b = label->GetBounds();
            const Rect text =
                WorldRect(label->transform(), {b.center.x, b.center.y}, {b.size().x, b.size().y});
            const bool inside =
                text.left >= box->left - kSlack && text.right <= box->right + kSlack &&
                text.bottom >= box->bottom - kSlack && text.top <= box->top + kSlack;
            EXPECT_TRUE(inside) << PathOf(label->gameObject()) << " \"" << label->text() << "\" is "
                                << text.right - text.left << " x " << text.top - text.bottom
                                << " in a box of " << box->right - box->left << " x "
                                << box->top - box->bottom;
        }
        EXPECT_GT(measured, 0);
    }
};

TEST_P(LanguagesOnScreenTest, MenuLanguagePanelSettingsAndGoalWindowFitTheirFrames) {
    const std::string code = GetParam();
    ASSERT_TRUE(OpenWithProfile());
    engine::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitScene("MainMenu"));
    Frames(45);
    ASSERT_TRUE(Click("MainMenu/ButtonLanguage"));
    Frames(5);
    ASSERT_TRUE(Click("MainMenu/LocalizationPanel/LanguageButton_" + code));
    Frames(45);  // the menu is built again in the language
    ASSERT_EQ(engine::Locales::SelectedLocale()->code, code);
    ExpectNoOverflow("menu");
    ShotOf("1_menu");

    ASSERT_TRUE(Click("MainMenu/ButtonLanguage"));
    Frames(5);
    ExpectNoOverflow("language panel");
    ShotOf("2_language_panel");
    ASSERT_TRUE(Click("MainMenu/LocalizationPanel/ButtonBack"));
    Frames(5);

    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonSettings"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ExpectNoOverflow("settings");
    ShotOf("3_settings");
    game::vhSingleWindowManager::GetWndManager()->HideAll(false);
    Frames(30);
    // The other windows of the menu on the way.
    for (const auto& [button, window] :
         {std::pair<const char*, const char*>{"ButtonPlayers", "PlayersPanel"},
          {"ButtonQuit", "ConfirmPanel"}}) {
        ASSERT_TRUE(Click(std::string("MainMenu/BottomPanel/") + button));
        ASSERT_TRUE(WaitShown(window));
        ExpectNoOverflow(window);
        game::vhSingleWindowManager::GetWndManager()->HideAll(false);
        Frames(30);
    }

    // A new profile's first Play shows the first comic; its captions are measured too.
    ASSERT_TRUE(Click("MainMenu/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Comics01", 20));
    for (int page = 0; page < game::ComicsPanelCount(1) && Scene() == "Comics01"; ++page) {
        Frames(20);
        ExpectNoOverflow("comic page " + std::to_string(page + 1));
        ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
    }
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    ExpectNoOverflow("map");
    ASSERT_TRUE(PlayFirstLevelFromTheMap());
    ExpectNoOverflow("goal window");
    ShotOf("4_goal_window");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesOnScreenTest,
                         ::testing::Values("en", "nl", "fr", "de", "ru", "cs", "pl"));

// Every letter of every string table has a glyph in the font the texts are drawn with, so no
// Cyrillic, Czech or Polish letter shows as a box.
TEST(LanguageGlyphs, TheTextFontCoversEveryTable) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::string font =
        std::string("/usr/share/fonts/truetype/dejavu/") + toolkit::TextMesh::kDefaultFont + ".ttf";
    TTF_Font* f = TTF_OpenFont(font.c_str(), 24);
    ASSERT_NE(f, nullptr) << font << ": " << TTF_GetError();
    for (const char* folder : {"Localization_en", "Localization_ru", "Localization_fr",
                               "Localization_de", "Localization_cz", "Localization_pl"}) {
        const auto text = engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + "/" + folder +
                                                 "/string_table.csv");
        ASSERT_TRUE(text) << folder;
        std::set<char32_t> missing;
        for (const auto& [key, value] : game::LocalizationManager::ParseStringTable(*text)) {
            for (char32_t c : CodePointsOf(value)) {
                if (c >= 0x20 && !TTF_GlyphIsProvided32(f, c)) missing.insert(c);
            }
        }
        std::ostringstream list;
        for (char32_t c : missing) list << " U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(missing.empty()) << folder << " lacks glyphs:" << list.str();
    }
    TTF_CloseFont(f);
    TTF_Quit();
}

}  // namespace

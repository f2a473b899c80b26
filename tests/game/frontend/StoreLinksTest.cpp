// The outward links: the rating window is done only once its page or mail really opened, the
// portal's website file gives only a web address, and corner buttons stay on the screen.
#include <fstream>

#include "FrontendTestSupport.h"
#include "engine/Opener.h"
#include "game/data/LinkSettings.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/StoreLinks.h"

namespace fronttest {
namespace {

namespace fs = std::filesystem;
using game::Quorvelbutton;
using game::RateUsWindow;

class StoreLinksTest : public FrontendTest {
protected:
    // Puts a recorder in place of the system's opener, so no browser or mail program starts during
    // the tests. The address is the last of the launcher's arguments, and that is the one kept.
    StoreLinksTest() {
        game::LinkSettings::Reload();
        engine::Opener::SetLauncher([this](const std::vector<std::string>& arguments) {
            // A failed launch records nothing, so the list holds only what really opened.
            if (!openerWorks) return false;
            opened.push_back(arguments.back());
            return true;
        });
    }
    // The launcher holds a pointer to this fixture, so it has to be taken out before the fixture
    // is gone.
    ~StoreLinksTest() override {
        engine::Opener::ResetLauncher();
        game::LinkSettings::Reload();
    }
    // Builds the window with just the two parts these tests use, the input field and the problem
    // label. It is returned inactive, so a window found active later was opened by ShowRateUs.
    RateUsWindow* MakeRateWindow(const std::string& feedback) {
        engine::GameObject* go = engine::GameObject::Create("RateUs");
        auto* w = go->AddComponent<RateUsWindow>();
        auto* input = engine::GameObject::Create("Input")->AddComponent<toolkit::TextInput>();
        input->maxCharacterLength = 500;
        input->SetText(feedback);
        w->_inputField = input;
        w->_problemLabel = engine::GameObject::Create("Problem")->AddComponent<toolkit::TextMesh>();
        go->SetActive(false);
        return w;
    }

    bool openerWorks = true;
    std::vector<std::string> opened;
};

TEST_F(StoreLinksTest, AMailThatCannotBeOpenedLeavesTheRatingToDo) {
    RateUsWindow* w = MakeRateWindow("Lovely game, more levels please");
    w->ShowRateUs();
    ASSERT_TRUE(w->gameObject()->activeSelf());
    // From here both ways out of the window fail, first the mail and then the store. Neither may
    // store the key, and after the mail the window has to stay open and say what went wrong.
    openerWorks = false;
    w->SendEmail();
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Prefs::HasKey(RateUsWindow::RateUsPrefsKey));
    EXPECT_FALSE(w->_problemLabel->text().empty());
    w->OpenStore();
    EXPECT_FALSE(engine::Prefs::HasKey(RateUsWindow::RateUsPrefsKey));

    openerWorks = true;
    w->SendEmail();
    // One entry, although three launches were tried: the two failed ones were not recorded.
    ASSERT_EQ(opened.size(), 1u);
    // Subject and body are escaped separately, so the comma in the feedback becomes %2C while the
    // & between the two fields stays as it is.
    EXPECT_EQ(opened[0],
              "mailto:feedback@hamlet-builders.example.org?subject=Hamlet%20Builders"
              "&body=Lovely%20game%2C%20more%20levels%20please");
    EXPECT_FALSE(w->gameObject()->activeSelf());
    engine::Prefs::Reload();  // a later run
    EXPECT_EQ(engine::Prefs::GetString(RateUsWindow::RateUsPrefsKey), "True");
    // With the key stored, asking for the window again leaves it closed.
    w->ShowRateUs();
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(StoreLinksTest, TheStorePageIsAddressedByTheGamesId) {
    RateUsWindow* w = MakeRateWindow("");
    w->ShowRateUs();
    w->OpenStore();
    EXPECT_EQ(opened,
              std::vector<std::string>{
                  "https://hamlet-builders.example.org/store/details?id=org.hamletbuilders.game"});
    EXPECT_TRUE(engine::Prefs::HasKey(RateUsWindow::RateUsPrefsKey));
}

TEST(RateUsWindow, EscapesForAnAddress) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes %20 and not a plus, and a real plus becomes %2B, so the two cannot be
    // confused. The é is two bytes in UTF-8, C3 and A9, and each byte is escaped by itself. The
    // four signs in the last case pass unchanged.
    const Case cases[] = {
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"x&y=z?", "x%26y%3Dz%3F"},
        {"line\nnext", "line%0Anext"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"keep-_.~", "keep-_.~"},
    };
    for (const Case& c : cases) EXPECT_EQ(RateUsWindow::MyEscapeUrl(c.text), c.escaped) << c.text;
}

TEST(Quorvelbutton, TheWebsiteFileGivesOnlyAWebAddress) {
    struct Case {
        std::string file;
        std::string address;
    };
    // The key is found in either case and with spaces around the equals sign, and the line end is
    // cut off. Only http and https are accepted. An address with a space inside or with some 2000
    // characters is refused too.
    const Case cases[] = {
        {"[InternetShortcut]\r\nURL=https://portal.example.org/game\r\n",
         "https://portal.example.org/game"},
        {"url = http://portal.example.org \n", "http://portal.example.org"},
        {"[InternetShortcut]\r\nIconIndex=0\r\n", ""},
        {"URL=javascript:alert(1)\n", ""},
        {"URL=file:///etc/passwd\n", ""},
        {"URL=mailto:someone@example.org\n", ""},
        {"URL=https://portal.example.org/" + std::string(2000, 'a') + "\n", ""},
        {"URL=https://portal.example.org/a b\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The file's text is cut to 60 characters in the message because one case is over 2000
        // long.
        EXPECT_EQ(Quorvelbutton::ParseWebsiteFile(c.file), c.address) << c.file.substr(0, 60);
    }
}

// The bytes a PNG header check reads: the signature and the image header's size.
void WritePngHeader(const fs::path& p, int w, int h) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    // Only the two low bytes of each size are written, so sizes up to 65535 fit: a width of 120 is
    // 00 00 00 78. The 8 and 6 near the end are the bit depth and the colour type with alpha. No
    // picture data follows.
    const unsigned char head[] = {0x89,
                                  'P',
                                  'N',
                                  'G',
                                  '\r',
                                  '\n',
                                  0x1a,
                                  '\n',
                                  0,
                                  0,
                                  0,
                                  13,
                                  'I',
                                  'H',
                                  'D',
                                  'R',
                                  0,
                                  0,
                                  static_cast<unsigned char>(w >> 8),
                                  static_cast<unsigned char>(w),
                                  0,
                                  0,
                                  static_cast<unsigned char>(h >> 8),
                                  static_cast<unsigned char>(h),
                                  8,
                                  6,
                                  0,
                                  0,
                                  0};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
}

TEST_F(StoreLinksTest, ThePortalButtonShowsOnlyWithItsFlagItsAddressAndBothPictures) {
    // The data folder is a subfolder, because the portal's files are laid out beside it in
    // "fsdata" and not inside it.
    testsupport::TempDir root;
    const fs::path data = root / "content";
    fs::create_directories(data);
    struct Case {
        bool flag;
        const char* website;  // null: no file
        bool normal, active;
        bool shown;
    };
    // Each row but the last spoils exactly one condition: the flag, the file, the kind of address,
    // the normal picture, the active picture. The last row has everything and is the only one
    // shown.
    const Case cases[] = {
        {false, "URL=https://portal.example.org\n", true, true, false},
        {true, nullptr, true, true, false},
        {true, "URL=ftp://portal.example.org\n", true, true, false},
        {true, "URL=https://portal.example.org\n", false, true, false},
        {true, "URL=https://portal.example.org\n", true, false, false},
        {true, "URL=https://portal.example.org\n", true, true, true},
    };
    for (const Case& c : cases) {
        // Without this a picture or address left by the case before would stand in for the one
        // that this case leaves out.
        fs::remove_all(root / "fsdata");
        if (c.website != nullptr) {
            fs::create_directories(root / "fsdata");
            std::ofstream(root / "fsdata" / "website.url") << c.website;
        }
        if (c.normal) WritePngHeader(root / "fsdata" / "logo_na.png", 120, 40);
        if (c.active) WritePngHeader(root / "fsdata" / "logo_a.png", 120, 40);
        engine::Paths::SetDataFolder(data);
        // Set before the button is created, as are the folder and its files, because the button
        // settles whether to show within the two steps below.
        game::ProjectSettings::I()->isQuorvel_build = c.flag;
        engine::GameObject* go = engine::GameObject::Create("Portal");
        go->AddComponent<engine::BoxCollider2D>();
        auto* item = go->AddComponent<toolkit::TouchItem>();
        auto* button = go->AddComponent<Quorvelbutton>();
        button->buttonSprite = go->AddComponent<toolkit::Sprite>();
        button->buttonCollider = go->GetComponent<engine::BoxCollider2D>();
        Step(2);
        EXPECT_EQ(go->activeSelf(), c.shown) << c.flag << " " << (c.website ? c.website : "-");
        if (c.shown) {
            // The scale follows the picture: its header says 120 wide.
            EXPECT_FLOAT_EQ(button->scale.x, 120.0f);
            // The events are raised directly, without a pointer. The click comes while the button
            // is in its hover state and has to bring it back to normal.
            item->OnHoverOver.Raise();
            EXPECT_EQ(button->ButtonState(), game::eQuorvelButtonState::kHoverOver);
            item->OnClick.Raise();
            // One address in all, since no other case gets as far as a click.
            EXPECT_EQ(opened, std::vector<std::string>{"https://portal.example.org"});
            EXPECT_EQ(button->ButtonState(), game::eQuorvelButtonState::kNormal);
        }
        engine::Destroy(go);
        Step();
    }
    // The settings object outlives this test, so the flag is cleared for the ones that follow.
    game::ProjectSettings::I()->isQuorvel_build = false;
}

TEST(GamesTallowinLink, TheCornerButtonStaysOnTheScreenOnBothSides) {
    const game::SafeArea notch{44.0f, 0.0f, 1322.0f, 740.0f};
    struct Case {
        engine::Vector3 start;
        bool left;
        engine::Vector3 placed;
    };
    // On a screen of 1366 x 768 the button moves inwards by 1366 - 1322 = 44 and down by 768 - 740
    // = 28. So -600 becomes -556 on the left, 600 becomes 556 on the right, and 330 becomes 302 on
    // both. The depth is kept.
    const Case cases[] = {
        {{-600.0f, 330.0f, 5.0f}, true, {-556.0f, 302.0f, 5.0f}},
        {{600.0f, 330.0f, 5.0f}, false, {556.0f, 302.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p =
            game::GamesTallowinLink::PlaceFor(c.start, notch, 1366.0f, 768.0f, c.left);
        EXPECT_FLOAT_EQ(p.x, c.placed.x) << c.left;
        EXPECT_FLOAT_EQ(p.y, c.placed.y) << c.left;
        EXPECT_FLOAT_EQ(p.z, c.placed.z) << c.left;
    }
}

}  // namespace
}  // namespace fronttest

// "MainMenu": the sky with its clouds, the logo and the greeting, Play, the bar of menu buttons,
// the profile windows and the shared windows.
#include "engine/GameObject.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/EditionSwitches.h"
#include "game/frontend/MainMenu.h"
#include "game/gui/vhClipAnimation.h"
#include "game/scenes/CommonDialogsLayout.h"
#include "game/scenes/ExtrasLayout.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/GuideLayout.h"
#include "game/scenes/LanguageChoiceLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TrophyFrame.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The camera stands at z -2000 and looks towards larger z, so a smaller number is nearer the
// player. The sky at 1500 lies behind the scenery at 1400, the buttons at 950 come before both,
// and the shade at 10 covers all of these.
constexpr float kBackZ = 1500.0f;
constexpr float kSceneryZ = 1400.0f;
constexpr float kBarZ = 950.0f;
constexpr float kShadeZ = 10.0f;
// In front of every window, behind the scene's fade.
constexpr float kPrivacyZ = 100.0f;

// Button returns the touch item, which takes the handlers; the button's faces are a separate
// component on the same object. A panel that has to reach the faces later gets them from here.
SpriteButton* FacesOf(toolkit::TouchItem* item) {
    return item->gameObject()->GetComponent<SpriteButton>();
}

// One row is built for each possible player id and left hidden. A row's border and label go into
// their two lists in the same pass, so index k means the same row in both; a row added to one list
// alone would shift the pairs after it.
PlayersPanel* BuildPlayersPanel(Transform* root) {
    auto* w = Window<PlayersPanel>(root, "PlayersPanel", {560.0f, 600.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("profiles_txt_header"), {0.0f, 255.0f, -1.0f}, 32.0f);
    for (int k = 0; k < Player::MAX_IDS; ++k) {
        // Rows go down from 185 in steps of 62; a row is 54 high, which leaves 8 between
        // neighbours. Row 0 is at 185, row 1 at 123, row 2 at 61.
        const float y = 185.0f - 62.0f * static_cast<float>(k);
        GameObject* border = Child(t, "Border" + std::to_string(k), {0.0f, y, -1.0f});
        Panel(border, "panel_dark", {420.0f, 54.0f});
        border->SetActive(false);
        w->elementsBorders.emplace_back(border);
        toolkit::TextMesh* label =
            Label(t, "Player" + std::to_string(k), "", {0.0f, y, -2.0f}, 26.0f);
        // The tap area sits on the label and not on the border, which is inactive at first and
        // could take no taps. It has the border's size, so the whole row answers and not just the
        // letters. Hiding the label also takes the row's tap area away.
        label->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({420.0f, 54.0f});
        // The rows share one handler. The click event passes the touch item that was tapped, and
        // that is what tells one row from another.
        label->gameObject()->AddComponent<toolkit::TouchItem>()->OnClickItem.Add(
            w, &PlayersPanel::OnPlayerElement_Clicked);
        label->gameObject()->SetActive(false);
        w->playersElements.emplace_back(label);
    }
    toolkit::TouchItem* create = Button(t, "ButtonNew", Text("profiles_btn_new"),
                                        {-175.0f, -215.0f, -1.0f}, {160.0f, 52.0f});
    create->OnClickItem.Add(w, &PlayersPanel::OnButtonCreate_Clicked);
    // The panel keeps the faces of New and Delete; OK below is only bound to its handler, so the
    // panel holds no reference to it.
    w->buttonNew = FacesOf(create);
    toolkit::TouchItem* remove = Button(t, "ButtonDelete", Text("profiles_btn_delete"),
                                        {0.0f, -215.0f, -1.0f}, {160.0f, 52.0f});
    remove->OnClickItem.Add(w, &PlayersPanel::OnButtonDelete_Clicked);
    w->buttonDelete = FacesOf(remove);
    Button(t, "ButtonOk", Text("common_btn_ok"), {175.0f, -215.0f, -1.0f}, {160.0f, 52.0f})
        ->OnClickItem.Add(w, &PlayersPanel::OnButtonOk_Clicked);
    return w;
}

// Built inactive by Window, like the players panel. OK and Cancel mirror each other at 120 and
// -120, and each 200 wide they leave 40 between them.
NewPlayerPanel* BuildNewPlayerPanel(Transform* root) {
    auto* w = Window<NewPlayerPanel>(root, "NewPlayerPanel", {560.0f, 320.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("profiles_txt_new_header"), {0.0f, 110.0f, -1.0f}, 30.0f);
    GameObject* field = Child(t, "NameInput", {0.0f, 25.0f, -1.0f});
    Panel(field, "bar_back", {440.0f, 60.0f});
    // The field needs its own collider and touch item beside the text input. The collider covers
    // the whole back, so a tap on the empty part of the field counts as well.
    field->AddComponent<engine::BoxCollider2D>()->SetSize({440.0f, 60.0f});
    field->AddComponent<toolkit::TouchItem>();
    auto* input = field->AddComponent<toolkit::TextInput>();
    // The input shows its text through this label, which starts empty and stands one unit in front
    // of the field's back.
    input->label = Label(field->transform(), "Text", "", {0.0f, 0.0f, -1.0f}, 28.0f);
    w->nameInput = input;
    Button(t, "ButtonOk", Text("common_btn_ok"), {120.0f, -100.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &NewPlayerPanel::OnButtonOk_Clicked);
    toolkit::TouchItem* cancel = Button(t, "ButtonCancel", Text("common_btn_cancel"),
                                        {-120.0f, -100.0f, -1.0f}, {200.0f, 52.0f});
    cancel->OnClickItem.Add(w, &NewPlayerPanel::OnButtonCancel_Clicked);
    w->cancelButton = FacesOf(cancel);
    return w;
}

void BuildSky(Transform* root) {
    const auto menu = Collection("menu");
    Picture(Child(root, "Background", {0.0f, 0.0f, kBackZ}), "menu_background", {1366.0f, 768.0f},
            kWhite, menu);
    struct Cloud {
        int index;
        Vector3 at;
    };
    // The third cloud lies at 1399 against the others' 1400, so it is drawn in front wherever it
    // meets one of them. At these starting places the three pictures, 220 wide each, do not
    // overlap.
    for (const Cloud& c :
         {Cloud{1, {-500.0f, 300.0f, kSceneryZ}}, Cloud{2, {200.0f, 260.0f, kSceneryZ}},
          Cloud{3, {-100.0f, 330.0f, kSceneryZ - 1.0f}}}) {
        GameObject* cloud = Child(root, "Cloud" + std::to_string(c.index), c.at);
        Picture(cloud, "cloud_" + std::to_string(c.index), {220.0f, 110.0f}, kWhite, menu);
        // The index names the cloud's object and picks its picture, such as cloud_1, and is handed
        // to the component too, so the three always agree.
        cloud->AddComponent<SkyCloud>()->index = c.index;
    }
}

}  // namespace

void BuildMainMenuScene() {
    // This has to come first: labels are given finished strings as they are built, so a language
    // loaded after them would leave the texts already placed in the former one.
    EditionsLocalizationManager::LoadStoredLanguage();
    SceneCamera()->SetBackgroundColor({0.45f, 0.7f, 0.9f, 1.0f});
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    GameObject* root = GameObject::Create("MainMenu");
    Transform* t = root->transform();
    BuildSky(t);

    GameObject* logo = Child(t, "Logo", {0.0f, 210.0f, kSceneryZ - 10.0f});
    // The sprite is added directly rather than through Picture, so no size is forced on the logo.
    // The loader component gets this same sprite to work on.
    auto* logoSprite = logo->AddComponent<toolkit::Sprite>();
    logoSprite->SetSprite(Collection("menu"), "game_logo");
    logo->AddComponent<LogoLoader>()->logoRender = logoSprite;
    // The label starts with no text and hangs under an object of its own, which carries the
    // component that holds it.
    GameObject* greeting = Child(t, "Welcome", {0.0f, 90.0f, kSceneryZ - 10.0f});
    greeting->AddComponent<WelcomeLabel>()->label =
        Label(greeting->transform(), "Text", "", {}, 34.0f, kInk);
    GameObject* gameName = Child(t, "GameName", {0.0f, 140.0f, kSceneryZ - 10.0f});
    Label(gameName->transform(), "Text", Text("title_txt_game_name"), {}, 30.0f, kInk);

    auto* manager = root->AddComponent<MainMenuManager>();
    // The manager is given the whole object, so the game's name can be switched as one piece
    // together with its label.
    manager->gameNameText = gameName;
    toolkit::TouchItem* play =
        Button(t, "ButtonPlay", Text("title_btn_play"), {0.0f, -40.0f, kBarZ}, {300.0f, 80.0f});
    play->OnClickItem.Add(manager, &MainMenuManager::MoveToMap);

    const BottomBar bottom = MakeBottomBar(t, {0.0f, -320.0f, kBarZ}, {1180.0f, 90.0f});
    GameObject* bar = bottom.bar;
    manager->bottomPanelAnim = bottom.slide;
    // Six buttons from -475 in steps of 190 end at 475, so the row is centred. Each is 180 wide,
    // which leaves gaps of 10 and puts the outer edges at 565, inside the bar's half width of 590.
    // Adding or removing a button means working out the start and the step again.
    BarButtons<MainMenuManager>(
        bar->transform(), manager,
        {
            {"ButtonPlayers", "title_btn_profiles", &MainMenuManager::OpenPlayerPanel},
            {"ButtonTrophies", "title_btn_trophies", &MainMenuManager::OpenAchievementsPanel},
            {"ButtonArtefacts", "title_btn_artefacts", &MainMenuManager::OpenArtefactsPanel},
            {"ButtonSettings", "title_btn_settings", &MainMenuManager::OpenSettingsPanel},
            {"ButtonExtras", "title_btn_extras", &MainMenuManager::OpenBonusPanel},
            {"ButtonQuit", "title_btn_quit", &MainMenuManager::OnButtonQuit_Click},
        },
        -475.0f, 190.0f);
    // The buttons are looked up by the names in the table above, and the result is used at once,
    // so a name changed there must be changed here too.
    manager->trophyButton = bar->transform()->Find("ButtonTrophies")->gameObject();
    manager->exitButton = bar->transform()->Find("ButtonQuit")->gameObject();
    // Phones and tablets have no way to quit a game from inside it.
    manager->exitButton->AddComponent<DesktopOnly>();

    GameObject* ui = Child(t, "Windows", {});
    PlayersPanel* players = BuildPlayersPanel(ui->transform());
    NewPlayerPanel* newPlayer = BuildNewPlayerPanel(ui->transform());
    const CommonDialogs dialogs = BuildCommonDialogs(ui->transform());
    // The order of this list matters, as the window manager compares windows by their place in it:
    // the profile windows, the common dialogs, the trophy windows, the guide, then the extras.
    std::vector<vhWindow*> windows = {players, newPlayer};
    for (vhWindow* w : dialogs.All()) windows.push_back(w);
    for (vhWindow* w : BuildTrophyWindows(ui->transform(), "")) windows.push_back(w);
    // The extras open the guide.
    CollectorsGuidePanel* guide = BuildCollectorsGuidePanel(ui->transform());
    windows.push_back(guide);
    manager->CollectorsGuidePanel = guide->gameObject();
    for (vhWindow* w : BuildExtrasWindows(ui->transform())) windows.push_back(w);
    // The managers wake inside this call, so every window has to be in the list by now. One pushed
    // later would not reach the manager, which is filled from the list as it stands here.
    manager->windowManager = WindowManagers(ui->transform(), windows);

    BuildCornerButtons(t, kBarZ, kPrivacyZ);
    // Play waits for the privacy question to be answered; the question covers the rest.
    BuildPrivacy(t, kPrivacyZ, {play->gameObject()});
    BuildLanguageChoice(t, {600.0f, 320.0f, kBarZ});

    // The shade is built fully black, so the finished menu stays covered until its alpha is
    // lowered. The manager holds it for that.
    manager->shadowScene = Shade(t, kShadeZ);
}

}  // namespace game

/*
 * Runs the main menu: it fades the scene in, makes sure a profile exists, opens the menu's windows
 * and leaves for a comic or the map. The profile windows work directly on the Player singleton,
 * which holds the names and the selection, and redraw themselves from it after a change.
 * Confirmations and errors go through the static GUIPanelsParams fields, which have to be filled
 * before the window that shows them is opened. The greeting and the logo subscribe to change
 * events in Start and unsubscribe in OnDestroy.
 */
#include "game/frontend/MainMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/core/AppTimer.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/ImageFile.h"
#include "game/frontend/Loader.h"
#include "game/frontend/MenuScreens.h"
#include "game/gui/CommonDialogs.h"
#include "game/presentation/AudioManager.h"
#include "toolkit/Utf8.h"

namespace game {

namespace {

bool IsMobile() {
    const engine::RuntimePlatform p = engine::Application::Platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// A panel that was never assigned counts as closed, so it blocks nothing.
bool Active(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.Get();
    return g != nullptr && g->activeInHierarchy();
}

std::string L(const char* key) {
    return LocalizationManager::GetLocalizedString(key);
}

vhWindowManager* SceneWindows() {
    return vhSingleWindowManager::GetWndManager();
}

void SwitchTo(const char* name) {
    if (vhWindowManager* w = SceneWindows()) w->ChangeWndTo(name, true, true, true);
}

}  // namespace

// ---- names ----

std::string ProfileName::Trim(const std::string& typed) {
    // The cast matters: a byte of a non-ASCII letter can be a negative char, which isspace must
    // not be given.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto begin = std::find_if_not(typed.begin(), typed.end(), space);
    // The backward search stops at begin, so a name of nothing but spaces gives an empty range
    // instead of crossed iterators. "  Ann " becomes "Ann", and spaces inside a name stay.
    auto end =
        std::find_if_not(typed.rbegin(), std::string::const_reverse_iterator(begin), space).base();
    return std::string(begin, end);
}

// Expects a name already trimmed; a single space would pass here. The first problem found wins, so
// a long name with a tab in it is reported as invalid, not as too long.
std::string ProfileName::Problem(const std::string& name) {
    if (name.empty()) return "profiles_dlg_name_empty";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Only ASCII control bytes are refused. Bytes of multi-byte UTF-8 characters are 0x80 or
        // above, so accented and Cyrillic letters pass.
        if (u < 0x20 || u == 0x7F) return "profiles_dlg_name_invalid";
    }
    // The limit counts code points, not bytes: 20 Cyrillic letters take 40 bytes in UTF-8 and
    // still fit.
    if (toolkit::detail::CodePoints(name) > static_cast<std::size_t>(kMaxLength))
        return "profiles_dlg_name_too_long";
    return {};
}

void ProfileName::ShowPlain(toolkit::TextMesh* mesh) {
    if (mesh != nullptr) mesh->SetInlineStyling(false);
}

// ---- the menu ----

void MainMenuManager::Start() {
    StartRoutine(FadeIn());
    AudioManager::I()->PlayMusic(AudioClipId::music_main_menu);
    ProjectSettings* settings = ProjectSettings::I();
    if (engine::GameObject* t = trophyButton.Get(); t && !settings->isTrophiesEnabled)
        t->SetActive(false);
    if (engine::GameObject* name = gameNameText.Get())
        name->SetActive(settings->showLocalizedGameName);
}

// The profile check waits for the fade to end, so the new profile window does not open under the
// dark shade. Mobile platforms get a ready-made profile and are not asked for a name.
engine::Routine MainMenuManager::FadeIn() {
    co_await menu::FadeIn(shadowScene, bottomPanelAnim);
    Player& player = Player::I();
    if (player.SelectedId().empty()) {
        if (IsMobile()) {
            player.AddPlayer("Player");
        } else {
            Show("NewPlayerPanel");
        }
    }
}

engine::Routine MainMenuManager::FadeOut() {
    co_await menu::FadeOut(shadowScene, bottomPanelAnim);
    // The target is chosen only once the shade is opaque, because choosing can mark a comic as
    // shown and save that.
    Loader::MoveTo(ChooseSceneForPlay());
}

// A comic plays only while the highest available level is exactly 1 or 50 and its flag is still 0.
// With top at 1 and shown[0] at 0 the first Play gives "Comics01"; the flag is then 1, so the next
// gives "MetaMap". A player already at level 51 no longer gets "Comics06" from here.
std::string MainMenuManager::ChooseSceneForPlay() {
    Player& player = Player::I();
    // Taken by reference, so that the flags set below land in the player's own list before Save.
    // The size checks below keep a shorter list from being read past its end.
    auto& shown = player.comicsShowed();
    const int top = player.MaxAvailableLevel();
    if (shown.size() > 0 && top == 1 && shown[0] == 0) {
        shown[0] = 1;
        player.Save();
        return "Comics01";
    }
    if (shown.size() > 5 && top == 50 && shown[5] == 0) {
        shown[5] = 1;
        player.Save();
        return "Comics06";
    }
    return "MetaMap";
}

void MainMenuManager::Show(const char* window) {
    menu::Show(windowManager.Get(), window);
}

void MainMenuManager::OpenPlayerPanel(toolkit::TouchItem*) {
    Show("PlayersPanel");
}

void MainMenuManager::OpenAchievementsPanel(toolkit::TouchItem*) {
    menu::OpenTrophies(windowManager.Get());
}

void MainMenuManager::OpenArtefactsPanel(toolkit::TouchItem*) {
    menu::OpenArtefacts(windowManager.Get());
}

void MainMenuManager::OpenSettingsPanel(toolkit::TouchItem*) {
    menu::OpenSettings(windowManager.Get());
}

void MainMenuManager::OpenBonusPanel(toolkit::TouchItem*) {
    Show("BonusPanel");
}

void MainMenuManager::MoveToMap(toolkit::TouchItem*) {
    if (Active(SkecthPanel) || leaving_) return;
    // A menu without a profile (its creation window was closed somehow) has nothing to play.
    Player& player = Player::I();
    if (player.SelectedId().empty()) {
        Show("NewPlayerPanel");
        return;
    }
    // Stays set for the rest of this menu's life, so a second click during the fade cannot start
    // another FadeOut.
    leaving_ = true;
    player.SetCurrentLevel(player.MaxAvailableLevel());
    if (vhWindowManager* w = windowManager.Get()) w->HideAll(true);
    StartRoutine(FadeOut());
    AnalyticsManager::MapOpened();
}

void MainMenuManager::OnButtonQuit_Click(toolkit::TouchItem*) {
    if (Active(CollectorsGuidePanel)) return;
    GUIPanelsParams::confirmTitle = L("title_txt_exit_header");
    GUIPanelsParams::confirmBody = L("title_dlg_exit_confirm");
    // The handlers are kept in static fields and can outlast this menu, so they hold a Ref and
    // look it up when called, not a bare this.
    const engine::Ref<MainMenuManager> self(this);
    GUIPanelsParams::OnConfirmYes = [self] {
        if (MainMenuManager* m = self.Get()) m->OnQuitConfirmed();
    };
    GUIPanelsParams::OnConfirmNo = [self] {
        if (MainMenuManager* m = self.Get()) m->OnQuitDeclined();
    };
    if (vhWindowManager* w = windowManager.Get()) w->ChangeWndTo("ConfirmPanel", true, true, true);
}

void MainMenuManager::OnQuitConfirmed() {
    if (vhWindowManager* w = windowManager.Get()) w->HideWnd("ConfirmPanel", true, false);
    // Saving has to come before Quit, while the profile data is still there to write.
    Player::I().Save();
    engine::Application::Quit();
}

void MainMenuManager::OnQuitDeclined() {
    if (vhWindowManager* w = windowManager.Get()) w->HideWnd("ConfirmPanel", true, false);
}

// Switches only the collider, so the button stays visible while it takes no touches.
void MainMenuManager::SetExitButtonActive(bool active) {
    engine::GameObject* button = exitButton.Get();
    if (button == nullptr) return;
    if (auto* box = button->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(active);
}

// ---- the profile list ----

void PlayersPanel::OnCreate() {
    vhWindowCustomClip::OnCreate();
    for (const auto& ref : playersElements) {
        toolkit::TextMesh* label = ref.Get();
        if (label == nullptr) continue;
        ProfileName::ShowPlain(label);
        // Clicks arrive with a touch item, not a label, so this map leads from one to the other. A
        // label without a touch item is still listed but cannot be picked.
        if (auto* item = label->gameObject()->GetComponent<toolkit::TouchItem>())
            cachedPlayerLabels[item->GetInstanceID()] = ref;
    }
}

void PlayersPanel::OnEnable() {
    vhWindowCustomClip::OnEnable();
    RefreshList();
    RefreshButtons();
}

void PlayersPanel::OnStartShow() {
    vhWindowCustomClip::OnStartShow();
    RefreshList();
    RefreshButtons();
}

// Hides every row first, then fills as many as there are names, so rows left from a longer list do
// not linger. Names beyond the last label are not shown, and a label without a matching border
// just goes unmarked.
void PlayersPanel::RefreshList() {
    for (const auto& label : playersElements)
        if (toolkit::TextMesh* l = label.Get()) l->gameObject()->SetActive(false);
    for (const auto& border : elementsBorders)
        if (engine::GameObject* b = border.Get()) b->SetActive(false);
    Player& player = Player::I();
    const std::vector<std::string> names = player.Ids();
    const std::string selected = player.SelectedId();
    for (std::size_t k = 0; k < names.size() && k < playersElements.size(); ++k) {
        toolkit::TextMesh* label = playersElements[k].Get();
        if (label == nullptr) continue;
        label->gameObject()->SetActive(true);
        label->SetText(names[k]);
        if (k < elementsBorders.size()) {
            if (engine::GameObject* b = elementsBorders[k].Get())
                b->SetActive(names[k] == selected);
        }
    }
}

// New is disabled once MAX_IDS profiles exist. Delete needs at least two, so the last profile
// cannot be removed from this window.
void PlayersPanel::RefreshButtons() {
    const std::size_t count = Player::I().Ids().size();
    using State = SpriteButton::eButtonState;
    if (SpriteButton* b = buttonNew.Get())
        b->SetButtonState(count < static_cast<std::size_t>(Player::MAX_IDS) ? State::kNormal
                                                                            : State::kDisabled);
    if (SpriteButton* b = buttonDelete.Get())
        b->SetButtonState(count < 2 ? State::kDisabled : State::kNormal);
}

void PlayersPanel::OnPlayerElement_Clicked(toolkit::TouchItem* item) {
    if (item == nullptr) return;
    const auto it = cachedPlayerLabels.find(item->GetInstanceID());
    if (it == cachedPlayerLabels.end() || !it->second) return;
    // The label's text serves as the profile's key, so RefreshList must write the names there
    // unchanged, with no numbering or decoration.
    const std::string name = it->second->text();
    Player& player = Player::I();
    if (name == player.SelectedId()) return;
    player.SelectPlayer(name);
    RefreshList();
}

void PlayersPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Player::I().Save();
    if (vhWindowManager* w = SceneWindows()) w->HideWnd(this, true, false);
}

void PlayersPanel::OnButtonCreate_Clicked(toolkit::TouchItem*) {
    // Repeats the limit behind the button's state, so a click that still gets through opens
    // nothing.
    if (Player::I().Ids().size() >= static_cast<std::size_t>(Player::MAX_IDS)) return;
    SwitchTo("NewPlayerPanel");
}

void PlayersPanel::OnButtonDelete_Clicked(toolkit::TouchItem*) {
    const engine::Ref<PlayersPanel> self(this);
    menu::AskToDeleteSelectedProfile([self] {
        if (PlayersPanel* p = self.Get()) p->OnDeleteConfirmed();
    });
}

void PlayersPanel::OnDeleteConfirmed() {
    // Replaces the confirmation with the list before the profile goes. The refreshes must follow
    // DeletePlayer, since a redraw triggered by this switch would still show the old names.
    SwitchTo("PlayersPanel");
    Player::I().DeletePlayer();
    RefreshList();
    RefreshButtons();
}

// ---- a new profile ----

void NewPlayerPanel::OnCreate() {
    vhWindowCustomClip::OnCreate();
    if (toolkit::TextInput* input = nameInput.Get()) {
        input->emptyDisplayText = L("profiles_dlg_type_here");
        // Stops typing at the same length that ProfileName::Problem checks on OK.
        input->maxCharacterLength = ProfileName::kMaxLength;
        ProfileName::ShowPlain(input->label.Get());
    }
}

void NewPlayerPanel::OnEnable() {
    vhWindowCustomClip::OnEnable();
    Prepare();
}

void NewPlayerPanel::OnStartShow() {
    // Prepare also runs from OnEnable, so one opening may call it twice; that is harmless because
    // it only resets the field, the focus and the Cancel button.
    Prepare();
    vhWindowCustomClip::OnStartShow();
}

void NewPlayerPanel::Prepare() {
    if (toolkit::TextInput* input = nameInput.Get()) {
        input->SetText("");
        // The name is typed at once, without a click on the field first.
        input->SetFocus(true);
    }
    // With no profile at all there is no list to go back to, so Cancel is disabled until one has
    // been created.
    const bool none = Player::I().Ids().empty();
    isFirstLaunch = none;
    if (SpriteButton* b = cancelButton.Get())
        b->SetButtonState(none ? SpriteButton::eButtonState::kDisabled
                               : SpriteButton::eButtonState::kNormal);
}

// Runs the checks in order: the name's form, then a duplicate, then the limit. A missing input
// field reads as an empty name and ends in the same error message.
void NewPlayerPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Player& player = Player::I();
    const toolkit::TextInput* input = nameInput.Get();
    const std::string name = ProfileName::Trim(input ? input->Text() : std::string());
    std::string problem = ProfileName::Problem(name);
    if (problem.empty()) {
        const std::vector<std::string> names = player.Ids();
        // The comparison is exact, so "Ann" and "ann" are two different profiles.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            problem = "profiles_dlg_exist";
        } else if (names.size() >= static_cast<std::size_t>(Player::MAX_IDS)) {
            problem = "profiles_dlg_too_many";
        }
    }
    if (!problem.empty()) {
        GUIPanelsParams::messageTitle = L("profiles_txt_header_error");
        GUIPanelsParams::messageBody = L(problem.c_str());
        // OK on the message leads back to this window, so the player can try another name.
        GUIPanelsParams::OnMessageOk = [] { SwitchTo("NewPlayerPanel"); };
        SwitchTo("MessagePanel");
        return;
    }
    player.AddPlayer(name);
    // The flag was set in Prepare, before AddPlayer, so it still tells whether this is the first
    // profile. The first one simply closes the window; later ones return to the list.
    if (!isFirstLaunch) {
        SwitchTo("PlayersPanel");
    } else {
        if (vhWindowManager* w = SceneWindows()) w->HideWnd(this, true, false);
        isFirstLaunch = false;
    }
}

void NewPlayerPanel::OnButtonCancel_Clicked(toolkit::TouchItem*) {
    if (Player::I().Ids().empty()) return;
    SwitchTo("PlayersPanel");
}

// ---- greeting, logo, clouds ----

void WelcomeLabel::Start() {
    ProfileName::ShowPlain(label.Get());
    Player::I().event_selectedIdChanged.Add(this, &WelcomeLabel::NameChanged);
    LocalizationManager::I()->OnLocalizationChanged.Add(this, &WelcomeLabel::ShowGreeting);
    // OnDestroy checks this flag, so a label destroyed before its Start ran does not try to remove
    // handlers it never added.
    subscribed_ = true;
    ShowGreeting();
}

void WelcomeLabel::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    Player::I().event_selectedIdChanged.Remove(this, &WelcomeLabel::NameChanged);
    LocalizationManager::I()->OnLocalizationChanged.Remove(this, &WelcomeLabel::ShowGreeting);
}

void WelcomeLabel::ShowGreeting() {
    toolkit::TextMesh* l = label.Get();
    if (l == nullptr) return;
    // The name is appended directly, so the localized greeting has to end with its own space or
    // punctuation.
    l->SetText(L("title_txt_hello") + Player::I().SelectedId());
}

// Languages without a case, such as Dutch, Polish and Czech, get the English logo.
std::string LogoLoader::LogoPath() {
    switch (LocalizationManager::I()->CurrentLanguage()) {
        case engine::SystemLanguage::French:
            return "Localization_fr/game_logo.png";
        case engine::SystemLanguage::German:
            return "Localization_de/game_logo.png";
        case engine::SystemLanguage::Russian:
            return "Localization_ru/game_logo.png";
        default:
            return "Localization_en/game_logo.png";
    }
}

void LogoLoader::Start() {
    LocalizationManager::I()->OnLocalizationChanged.Add(this, &LogoLoader::LoadLogo);
    subscribed_ = true;
    LoadLogo();
}

void LogoLoader::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    LocalizationManager::I()->OnLocalizationChanged.Remove(this, &LogoLoader::LoadLogo);
}

void LogoLoader::LoadLogo() {
    toolkit::Sprite* render = logoRender.Get();
    if (render == nullptr) return;
    // A logo that does not read leaves the one shown before.
    if (auto logo = ImageFile::AsCollection(LogoPath(), "game_logo"))
        render->SetSprite(std::move(logo), "game_logo");
}

// Index 1 and any index outside 2 to 4 move at the slowest speed, 30.
float SkyCloud::SpeedFor(int index) {
    switch (index) {
        case 2:
            return 50.0f;
        case 3:
            return 70.0f;
        case 4:
            return 90.0f;
        default:
            return 30.0f;
    }
}

void SkyCloud::Start() {
    // Starts from where the scene placed the cloud; a value set in pos beforehand is overwritten.
    pos = transform()->localPosition();
    speed = SpeedFor(index);
}

// Drifts the cloud right and, at x 2000, sends it back to a random point on the left. With a
// guiDTime of 0.02 a cloud of index 4 moves 90 x 0.02 = 1.8 units. The wide range of return points
// keeps the clouds from coming back in step.
void SkyCloud::Update() {
    pos.x += speed * AppTimer::I()->guiDTime();
    if (pos.x >= 2000.0f) {
        pos.x = engine::Random::Range(-3700.0f, -1700.0f);
        // Indices up to 2 return in the lower band and higher ones above it; the bands do not
        // overlap.
        pos.y = index <= 2 ? engine::Random::Range(220.0f, 420.0f)
                           : engine::Random::Range(450.0f, 650.0f);
        speed = SpeedFor(index);
    }
    transform()->SetLocalPosition(pos);
}

}  // namespace game

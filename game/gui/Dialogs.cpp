/*
 * Plays the story dialog between a level's goal window and its start message. When the level
 * starts, the manager makes one instance of the dialog template; ShowDialog opens its first page,
 * and each further line replaces text, figure and name in place until the last one closes the
 * dialog. Two lists are both called dialogs: the base class holds the template's pages,
 * DialogImplementation01 the lines. DialogActive is shared by the whole game, so closing,
 * switching off and destroying all clear it.
 */
#include "game/gui/Dialogs.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/PausePanel.h"
#include "game/gui/TimerPanel.h"
#include "game/rules/GameLogicManager.h"

namespace game {

namespace {

// The one dialog template; every level's lines come from the string tables.
constexpr const char* kDialogTemplate = "LevelDialog";

// How a character appears in the speech panel: the sprite name of the figure and the text key of
// the name label.
struct Speaker {
    const char* figure;
    const char* nameKey;
};

// Keys must equal the character value from the string tables, case included: "Goblin" is found,
// "goblin" is not. The map is built at the first call and shared after that.
const std::map<std::string, Speaker, std::less<>>& Speakers() {
    static const std::map<std::string, Speaker, std::less<>> speakers = {
        {"Worker", {"worker", "Worker"}},
        {"Qeene_of_gnomes", {"queen", "Qeene_of_gnomes"}},
        {"Mountain_king", {"mountain-king", "mountain-king"}},
        {"Orc_leader", {"orc_leader", "orc_leader"}},
        {"Queen_harpies", {"harpiee", "Queen_harpies"}},
        {"Fireman", {"fireman", "firemann"}},
        {"Neptyn", {"neptyn", "Neptyn"}},
        {"Goblin", {"goblin", "goblin"}},
        {"Whitch", {"which", "Whitch"}},
        {"Elf_queen", {"elf_queen", "elf_queen"}},
    };
    return speakers;
}

// Null when the object is missing or has too few children, so callers test the result instead of
// counting first. Only the upper bound is checked; callers pass the fixed indices 0, 1 and 5.
engine::GameObject* ChildOf(engine::GameObject* go, int index) {
    if (go == nullptr || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}

// A text key shown on the label beside it.
void ShowKey(engine::GameObject* go, const std::string& key) {
    if (go == nullptr) return;
    auto* item = go->GetComponent<LocalizationItem>();
    if (item == nullptr) return;
    // The label takes the item's shownText, so the key has to be changed first.
    item->ChangeText(key);
    if (auto* label = go->GetComponent<toolkit::TextMesh>()) label->SetText(item->shownText);
}

}  // namespace

void OpenStartMessage() {
    if (!GameGUIManager::Inited()) return;
    if (vhWindowManager* windows = GameGUIManager::I()->windowManager.Get()) {
        windows->ShowWnd("StartMessage", true, false, false);
    }
}

// ---- the manager ----

void DialogsManager::DoAwake() {
    // Filled only when the list is empty, so descriptions set beforehand win. LevelStarted_handler
    // uses the front entry alone.
    if (implementationsPrefabsDescriptions.empty()) {
        implementationsPrefabsDescriptions.push_back({0, kDialogTemplate});
    }
    if (GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Add(this, &DialogsManager::LevelStarted_handler);
        levelSubscribed_ = true;
    }
}

void DialogsManager::DoDestroy() {
    if (levelSubscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Remove(this,
                                                         &DialogsManager::LevelStarted_handler);
    }
    levelSubscribed_ = false;
    // A level left while its dialog was open must not keep the next level's clock stopped.
    DialogActive = false;
}

void DialogsManager::OnEnable() {
    Player::I().event_dialog_enabled_changed.Add(this,
                                                 &DialogsManager::DialogEnabledChanged_handler);
    switchSubscribed_ = true;
}

// Also drops a pending wait for the clock, so no handler stays behind. OnEnable restores the
// switch subscription but not that wait.
void DialogsManager::OnDisable() {
    if (switchSubscribed_) {
        Player::I().event_dialog_enabled_changed.Remove(
            this, &DialogsManager::DialogEnabledChanged_handler);
        switchSubscribed_ = false;
    }
    if (gameTimeEventAssociated) {
        gameTimeEventAssociated = false;
        AppTimer::I()->event_GameTimeScaleChanged.Remove(this,
                                                         &DialogsManager::GameTimeScaled_handler);
    }
}

// Unsubscribes before anything else, so a later level start can't make a second dialog. The
// instance is only created here; ShowDialog opens it.
void DialogsManager::LevelStarted_handler(int) {
    if (levelSubscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Remove(this,
                                                         &DialogsManager::LevelStarted_handler);
    }
    levelSubscribed_ = false;
    if (!Player::I().DialogEnabled() || implementationsPrefabsDescriptions.empty()) return;
    engine::GameObject* instance =
        engine::Instantiate(implementationsPrefabsDescriptions.front().targetPrefab, transform());
    if (instance == nullptr) return;
    instance->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    implementation = instance->GetComponent<DialogImplementation>();
    gameTimeEventAssociated = true;
    AppTimer::I()->event_GameTimeScaleChanged.Add(this, &DialogsManager::GameTimeScaled_handler);
}

// Waits for normal speed: a scale of 0 or 2 is ignored, and the first 1 ends the subscription
// whatever follows.
void DialogsManager::GameTimeScaled_handler(float value) {
    if (value != 1.0f) return;
    AppTimer::I()->event_GameTimeScaleChanged.Remove(this, &DialogsManager::GameTimeScaled_handler);
    gameTimeEventAssociated = false;
    if (!Player::I().DialogEnabled()) return;
    DialogImplementation* dialog = implementation.Get();
    if (dialog == nullptr) return;
    // A level started without its opening (the tools' way) never showed the dialog: it stays
    // closed rather than come up over the running level.
    if (auto* lines = dynamic_cast<DialogImplementation01*>(dialog); lines && !DialogActive) {
        lines->Dismiss();
    }
    // Launch turns the first page on even after Dismiss, but the speech panels stay off and
    // enabledDialog stays false, so no line can follow.
    dialog->Launch();
}

// Switching on reloads the active scene, because a level started with the dialog off has no
// instance to open. Switching off hides the whole instance and releases the DialogActive flag and
// the UI blocker.
void DialogsManager::DialogEnabledChanged_handler() {
    if (Player::I().DialogEnabled()) {
        engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
        return;
    }
    if (DialogImplementation* dialog = implementation.Get()) dialog->gameObject()->SetActive(false);
    DialogActive = false;
    if (GameGUIManager::Inited()) GameGUIManager::I()->UIBlockerSetActive(false);
}

void DialogsManager::ShowDialog() {
    DialogImplementation* dialog = implementation.Get();
    engine::GameObject* page = dialog ? dialog->FirstPage() : nullptr;
    auto* lines = dynamic_cast<DialogImplementation01*>(dialog);
    // The goal window can be confirmed before the lines are read: they are read now, and a level
    // without lines goes straight on to the start message.
    if (lines) lines->EnsureLoaded();
    // Three cases skip to the start message: the switch is off, there is no page, or there are no
    // lines. The last applies just to DialogImplementation01, and also covers one dismissed before
    // its lines were read.
    if (!Player::I().DialogEnabled() || page == nullptr || (lines && lines->dialogs.empty())) {
        DialogActive = false;
        OpenStartMessage();
        return;
    }
    DialogActive = true;
    page->SetActive(true);
    if (TimerPanel* timer = engine::FindObjectOfType<TimerPanel>()) timer->PauseTimer = false;
}

// Reads the own flags of the page and its first child, so an inactive parent doesn't make this
// false. IsShown, by contrast, asks for the page's state in the hierarchy.
bool DialogsManager::DialogIsActive() const {
    const DialogImplementation* dialog = implementation.Get();
    if (dialog == nullptr) return false;
    const engine::GameObject* panel = ChildOf(dialog->FirstPage(), 0);
    return panel != nullptr && panel->activeSelf() && dialog->FirstPage()->activeSelf();
}

void DialogsManager::NextLine() {
    // Next isn't virtual: the cast is what reaches the version that walks the lines, where a base
    // pointer would call the page version.
    if (auto* dialog = dynamic_cast<DialogImplementation01*>(implementation.Get())) dialog->Next();
}

// Sets the touch item anew each frame while the speech panel shows, so the click zone comes back
// by itself once the pause window is gone.
void DialogsManager::Update() {
    if (!DialogIsActive()) return;
    auto* dialog = dynamic_cast<DialogImplementation01*>(implementation.Get());
    engine::GameObject* zone = dialog ? dialog->clickZONE.Get() : nullptr;
    auto* item = zone ? zone->GetComponent<toolkit::TouchItem>() : nullptr;
    if (item == nullptr) return;
    const auto* pause = engine::FindObjectOfType<PausePanel>();
    // A closed window may stay active while its clip runs out: what counts is that it shows.
    item->SetEnabled(!(pause && pause->isActiveAndEnabled() && pause->IsShowed()));
}

// ---- the page machinery ----

void DialogImplementation::Awake() {
    // OnCreate hides every page, so a repeated Awake would close an open one.
    if (created_) return;
    created_ = true;
    OnCreate();
}

// The direct children are the pages, in hierarchy order. Until this has run, FirstPage returns
// null.
void DialogImplementation::OnCreate() {
    dialogs.clear();
    engine::Transform* root = transform();
    for (int k = 0; k < root->childCount(); ++k) {
        engine::GameObject* page = root->GetChild(k)->gameObject();
        page->SetActive(false);
        dialogs.emplace_back(page);
    }
}

engine::GameObject* DialogImplementation::FirstPage() const {
    return dialogs.empty() ? nullptr : dialogs.front().Get();
}

void DialogImplementation::Launch() {
    // From -1 the increment in NextStep lands on page 0, and HideCurrent ignores -1.
    curDialogIndex = -1;
    NextStep();
}

void DialogImplementation::Next() {
    if (curDialogIndex == -1) NextStep();
}

// Hides before counting up, since HideCurrent works on the current index. With one page, the step
// from 0 to 1 hides page 0 and opens none. On an inactive dialog the index still advances, but no
// page opens.
void DialogImplementation::NextStep() {
    HideCurrent();
    ++curDialogIndex;
    if (gameObject()->activeInHierarchy() && curDialogIndex < static_cast<int>(dialogs.size())) {
        if (engine::GameObject* page = dialogs[static_cast<std::size_t>(curDialogIndex)].Get())
            page->SetActive(true);
    }
}

void DialogImplementation::HideCurrent() {
    // The index is 0 even before Launch, so Dismiss can already close the page that ShowDialog
    // opened.
    if (curDialogIndex < 0 || curDialogIndex >= static_cast<int>(dialogs.size())) return;
    if (engine::GameObject* page = dialogs[static_cast<std::size_t>(curDialogIndex)].Get())
        page->SetActive(false);
}

void DialogImplementation::ObjButton_Clicked(toolkit::TouchItem* button) {
    if (button == nullptr) return;
    button->gameObject()->SetActive(false);
}

// ---- the story lines ----

std::vector<DialogImplementation01::Dialog> DialogImplementation01::LoadLines(int level) {
    // Level 7 tries start_txt_level07_01 to _09, then _10 to _19; level 12 tries
    // start_txt_level12_01 to _09, then only _10. A gap ends its own group, not the other: with
    // 07_05 missing, 07_10 is still tried.
    std::vector<Dialog> lines;
    const std::string number = level < 10 ? "0" + std::to_string(level) : std::to_string(level);
    // Reads one group of keys; an untranslated line ends the group.
    const auto group = [&](int from, int to, const std::string& infix) {
        for (int i = from; i <= to; ++i) {
            const std::string suffix = infix + std::to_string(i);
            const std::string lineKey = "start_txt_level" + number + suffix;
            const std::string text = LocalizationManager::GetLocalizedString(lineKey);
            // A result that still contains start_txt counts as untranslated, so no real line may
            // contain it.
            if (text.find("start_txt") != std::string::npos) return;
            Dialog line;
            line.panelsactive = {0};
            line.localisation = {lineKey};
            // Its parity picks the side in Place. In the second group _10 gives 0 and _11 gives 1,
            // so the sides keep alternating after _09.
            line.position = i;
            line.character =
                LocalizationManager::GetLocalizedString("char_info_level" + number + suffix);
            lines.push_back(std::move(line));
        }
    };
    group(1, 9, "_0");
    if (level < 10) {
        group(0, 9, "_1");
    } else {
        group(10, 10, "_");
    }
    return lines;
}

void DialogImplementation01::OnEnable() {
    // Enabling again before the lines are read starts a second wait; whichever ends later finds
    // loaded set and changes nothing.
    if (!loaded) StartRoutine(Loading());
}

engine::Routine DialogImplementation01::Loading() {
    // Real time, so the wait runs on while the game clock is stopped. ShowDialog or Next may read
    // the lines sooner.
    co_await engine::WaitRealSeconds(kLoadDelay);
    EnsureLoaded();
}

void DialogImplementation01::EnsureLoaded() {
    // A dialog closed before its lines were read stays closed.
    if (loaded || !enabledDialog) return;
    // Set even if the level turns out to have no lines, so the tables aren't read again.
    loaded = true;
    dialogs = LoadLines(Player::I().CurrentLevel());
    indexDialog = 0;
    // Line 0 waits in the speech panel until the page opens.
    if (!dialogs.empty()) ShowLine(dialogs[static_cast<std::size_t>(indexDialog++)]);
    if (engine::GameObject* zone = clickZONE.Get()) zone->SetActive(true);
}

bool DialogImplementation01::IsShown() const {
    const engine::GameObject* page = FirstPage();
    if (page == nullptr || !page->activeInHierarchy()) return false;
    const engine::GameObject* panel = dialogPanels.empty() ? nullptr : dialogPanels.front().Get();
    return panel != nullptr && panel->activeSelf();
}

void DialogImplementation01::Next() {
    if (!enabledDialog) return;
    if (!loaded) {
        EnsureLoaded();
        return;
    }
    if (indexDialog >= static_cast<int>(dialogs.size())) {
        // Only a dialog the player sees can close; a level without lines never opens it.
        if (IsShown()) Close();
        return;
    }
    ShowLine(dialogs[static_cast<std::size_t>(indexDialog)]);
    ++indexDialog;
}

// Entry k of panelsactive pairs with entry k of localisation; a panel without a key keeps its old
// text.
void DialogImplementation01::ShowLine(const Dialog& line) {
    for (const auto& panel : dialogPanels) {
        if (panel) panel->SetActive(false);
    }
    for (std::size_t k = 0; k < line.panelsactive.size(); ++k) {
        const int index = line.panelsactive[k];
        if (index < 0 || index >= static_cast<int>(dialogPanels.size())) {
            engine::Log::Error("The dialog has no speech panel " + std::to_string(index));
            continue;
        }
        engine::GameObject* panel = dialogPanels[static_cast<std::size_t>(index)].Get();
        if (panel == nullptr) continue;
        panel->SetActive(true);
        if (k < line.localisation.size()) ShowKey(ChildOf(panel, 5), line.localisation[k]);
    }
    Place(line.position, line.character);
}

// Arranges the first speech panel, whichever panels the line turned on. The template must keep
// child 0 as the figure, 1 as the name and 5 as the text. Odd positions put the figure at negative
// x, even ones at positive x, and the text shifts the other way.
void DialogImplementation01::Place(int position, const std::string& character) {
    engine::GameObject* panel = dialogPanels.empty() ? nullptr : dialogPanels.front().Get();
    if (panel == nullptr) return;
    const bool odd = position % 2 != 0;
    const bool goblin = character == "Goblin";
    if (engine::GameObject* figure = ChildOf(panel, 0)) {
        using V = engine::Vector3;
        const V at = goblin
                         ? (odd ? V{-1026.597f, -184.902f, -7.0f} : V{739.8259f, -179.407f, -7.0f})
                         : (odd ? V{-928.597f, -196.902f, -2.0f} : V{423.7791f, -189.407f, -2.0f});
        figure->transform()->SetLocalPosition(at);
    }
    if (engine::GameObject* name = ChildOf(panel, 1)) {
        name->transform()->SetLocalPosition(odd ? engine::Vector3{-459.0f, 126.0f, -2.0f}
                                                : engine::Vector3{-133.0f, 126.0f, -2.0f});
    }
    if (engine::GameObject* text = ChildOf(panel, 5)) {
        text->transform()->SetLocalPosition(odd ? engine::Vector3{-89.79f, -7.0f, -2.0f}
                                                : engine::Vector3{-391.886f, -7.0f, -2.0f});
    }
    const auto speaker = Speakers().find(character);
    // An unknown character stops here, after the layout: the side has changed, but figure and name
    // remain those of the line before.
    if (speaker == Speakers().end()) return;
    // Looked up once and kept; a reference that is already set wins over the panel's children.
    if (!CharSprite) {
        if (engine::GameObject* figure = ChildOf(panel, 0))
            CharSprite = figure->GetComponent<toolkit::Sprite>();
    }
    if (!CharTittle) {
        if (engine::GameObject* name = ChildOf(panel, 1))
            CharTittle = name->GetComponent<LocalizationItem>();
    }
    if (toolkit::Sprite* figure = CharSprite.Get()) figure->SetSprite(speaker->second.figure);
    if (LocalizationItem* name = CharTittle.Get())
        ShowKey(name->gameObject(), speaker->second.nameKey);
}

void DialogImplementation01::Close() {
    // Comes first, so DialogActive is already false when the start message opens.
    Dismiss();
    OpenStartMessage();
}

void DialogImplementation01::Dismiss() {
    HideCurrent();
    // Final for this instance: nothing in the class sets it back, and Next and EnsureLoaded return
    // at once from now on.
    enabledDialog = false;
    if (engine::GameObject* zone = clickZONE.Get()) zone->SetActive(false);
    for (const auto& panel : dialogPanels) {
        if (panel) panel->SetActive(false);
    }
    DialogsManager::DialogActive = false;
}

// Keeps the click zone of a dismissed dialog off, even if something turns it on again.
void DialogImplementation01::Update() {
    if (enabledDialog) return;
    if (engine::GameObject* zone = clickZONE.Get(); zone && zone->activeSelf()) {
        zone->SetActive(false);
    }
}

}  // namespace game

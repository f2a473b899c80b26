/*
 * Drives the collection scene: its music and fades, the way out to the menu or the map, the found
 * items and the panel that describes one of them. The player's collection marks are the shared
 * state: an item reads its mark by id, and Open sets and saves it. The manager gathers the items
 * first and then shows or hides each together with its marker, so loading must come before
 * checking. The information panel maps a handler number to a position and a pair of localized
 * texts.
 */
#include "game/frontend/Collection.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/Loader.h"
#include "game/frontend/MenuScreens.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ModelAnimator.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

// The main panel keeps its size whatever the screen's shape.
constexpr engine::Vector3 kMainPanelScale{1.0f, 1.0f, 1.0f};
constexpr float kBigDescriptionY = 3.52002f;
constexpr float kStandardDescriptionY = 3.0f;

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    // At most the first two entries are switched; a shorter or empty list is accepted, and further
    // entries keep their state.
    for (std::size_t k = 0; k < std::min<std::size_t>(2, list.size()); ++k)
        if (engine::GameObject* go = list[k].Get()) go->SetActive(on);
}

// The label's text mesh shows what the item computed, at the size it chose.
void Draw(LocalizationItem* item) {
    toolkit::TextMesh* mesh = item->gameObject()->GetComponent<toolkit::TextMesh>();
    if (mesh == nullptr) return;
    mesh->SetText(item->shownText);
    // Without a chosen scale the label keeps the one it has.
    if (item->textScale)
        item->transform()->SetLocalScale({*item->textScale, *item->textScale, 0.0f});
}

}  // namespace

// ---- the scene ----

void CollectionSceneManager::OnEnable() {
    AudioManager::I()->PlayMusic(AudioClipId::music_main_menu);
}

void CollectionSceneManager::Start() {
    StartRoutine(menu::FadeIn(shadowScene, bottomPanelAnim, kFadeInDelay));
}

void CollectionSceneManager::Update() {
    // Applied again on every update, so a scale set elsewhere does not last.
    if (engine::Transform* panel = MainPanel.Get()) panel->SetLocalScale(kMainPanelScale);
}

void CollectionSceneManager::UpdateButtons() {
    if (engine::GameObject* marker = selectEffect.Get(); marker && !marker->activeSelf())
        marker->SetActive(true);
    OnMapButtonUpdate.Raise();
}

void CollectionSceneManager::MoveToMainMenu(toolkit::TouchItem*) {
    Leave(kToMainMenu);
}

void CollectionSceneManager::MoveToMetaMap(toolkit::TouchItem*) {
    Leave(kToMetaMap);
}

void CollectionSceneManager::Leave(Mode mode) {
    // One way out: a second press while fading changes nothing.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(FadeOut(mode));
}

engine::Routine CollectionSceneManager::FadeOut(Mode mode) {
    // The scene change waits for the fade to finish; calling Loader::MoveTo first would cut it
    // short.
    co_await menu::FadeOut(shadowScene, bottomPanelAnim);
    const std::string next = mode == kToMainMenu ? "MainMenu" : "MetaMap";
    // This text goes only into the in-memory record, for example "Playing On Level: 7", not into
    // the analytics file.
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_PlayingOnLevel() +
                               std::to_string(Player::I().CurrentLevel()));
    Loader::MoveTo(next);
}

// ---- an item ----

bool CollectionItem::getstatus() {
    const auto& unlocked = Player::I().collectionitemUnlock();
    // Valid ids run from 0 to size - 1, so with 14 marks id 14 is already outside. Such an item
    // counts as not found.
    if (id < 0 || static_cast<std::size_t>(id) >= unlocked.size()) {
        engine::Log::Warning("Collection item " + itname + " has the id " + std::to_string(id) +
                             ", which no collection mark has");
        status = false;
        return status;
    }
    status = unlocked[static_cast<std::size_t>(id)] > 0;
    return status;
}

void CollectionItem::Open() {
    Player& player = Player::I();
    // Bound by reference, so that the mark set below lands in the player's list and not in a copy.
    auto& unlocked = player.collectionitemUnlock();
    if (id < 0 || static_cast<std::size_t>(id) >= unlocked.size()) {
        engine::Log::Warning("Collection item " + itname + " has the id " + std::to_string(id) +
                             ", which no collection mark has");
        // An unknown id ends here, with no mark changed, nothing saved and no animation started.
        return;
    }
    unlocked[static_cast<std::size_t>(id)] = 1;
    // A find that only lived in memory would be lost if the game closed before the next save.
    player.Save();
    if (ModelAnimator* anim = GetComponent<ModelAnimator>()) anim->SetBool("get", true);
}

// ---- the items ----

void CollectionManager::LoadCollection() {
    Loaditems();
    Checkitems();
}

void CollectionManager::Loaditems() {
    // Read afresh each time, so a second load shows each item once.
    items.clear();
    engine::GameObject* holder = objectscollection.Get();
    // Without a holder the list stays empty, and Checkitems then finds no pair to set.
    if (holder == nullptr) return;
    engine::Transform* t = holder->transform();
    // Only direct children are looked at, and those without a CollectionItem are passed over.
    // Their order matters, because Checkitems pairs items with markers by position.
    for (int k = 0; k < t->childCount(); ++k) {
        if (CollectionItem* item = t->GetChild(k)->gameObject()->GetComponent<CollectionItem>())
            items.emplace_back(item);
    }
}

void CollectionManager::Checkitems() {
    // The smallest of the three counts keeps the loop inside both lists. With 5 items and 3
    // markers, no more than the first 3 pairs are set and the rest keep their state.
    const std::size_t count =
        std::min({items.size(), uiitems.size(), static_cast<std::size_t>(kItems)});
    if (count < static_cast<std::size_t>(kItems)) {
        engine::Log::Warning("The collection has " + std::to_string(items.size()) + " items and " +
                             std::to_string(uiitems.size()) + " markers, not " +
                             std::to_string(kItems));
    }
    for (std::size_t k = 0; k < count; ++k) {
        CollectionItem* item = items[k].Get();
        // An empty reference counts as not found, so its marker is hidden as well.
        const bool found = item != nullptr && item->getstatus();
        if (item != nullptr) item->gameObject()->SetActive(found);
        if (engine::Transform* marker = uiitems[k].Get()) marker->gameObject()->SetActive(found);
    }
}

// ---- the information panel ----

void CollectionInfoPanel::ShowInfo_item(int handler) {
    // The anchor is an index into objects, dx shifts the panel sideways from it, and above picks
    // the side it opens on. The number is text because its leading zero belongs to the
    // localization key.
    struct Row {
        int anchor;
        float dx;
        bool above;
        const char* number;
    };
    // Handlers 1 to 14 follow the items in collection order; the number picks the texts.
    static constexpr Row kRows[kHandlers] = {
        {2, 0.0f, false, "14"},  {0, 0.0f, false, "11"},    {1, 0.0f, false, "06"},
        {2, 0.0f, false, "13"},  {3, 0.0f, false, "04"},    {4, 0.0f, false, "14"},
        {5, 0.0f, false, "10"},  {6, 0.0f, true, "07"},     {7, 0.0f, true, "08"},
        {8, 20.0f, false, "02"}, {9, -300.0f, false, "01"}, {10, 0.0f, false, "03"},
        {11, 0.0f, false, "12"}, {12, 0.0f, false, "05"},   {13, 0.0f, false, "09"},
    };
    if (handler < 0 || handler >= kHandlers) {
        engine::Log::Warning("No collection item answers to " + std::to_string(handler));
        return;
    }
    // Handler 10, for example, stands at objects[9], shifted 300 to the left, and shows
    // "collinfopanel_title_01" with its description.
    const Row& row = kRows[handler];
    gameObject()->SetActive(true);
    // If the anchor is gone, the panel stays where it is but still gets its new texts.
    if (engine::Transform* anchor = objects[static_cast<std::size_t>(row.anchor)].Get()) {
        const engine::Vector3 at = anchor->position();
        // With at.y at 100 and n at 50, a panel above ends up at 450 and one below at 50.
        const float y =
            row.above ? at.y + static_cast<float>(n) + 300.0f : at.y - static_cast<float>(n);
        transform()->SetPosition({at.x + row.dx, y, transform()->position().z});
    }
    SetText(std::string("collinfopanel_title_") + row.number,
            std::string("collinfopanel_description_") + row.number);
    ChandgeSize("big");
}

void CollectionInfoPanel::Hide(toolkit::TouchItem*) {
    gameObject()->SetActive(false);
}

void CollectionInfoPanel::SetText(const std::string& title, const std::string& description) {
    LocalizationItem* t = Title.Get();
    LocalizationItem* d = Description.Get();
    if (t != nullptr) t->stringId = title;
    if (d != nullptr) d->stringId = description;
    if (t != nullptr) {
        // The item has to work out its text first, since Draw only copies the result to the mesh.
        // The flag tells the title from the description.
        t->ChangeTextCollectionMenu(true);
        Draw(t);
    }
    if (d != nullptr) {
        d->ChangeTextCollectionMenu(false);
        Draw(d);
    }
}

void CollectionInfoPanel::ChandgeSize(const std::string& type) {
    const bool big = type == "big";
    SetActive(bigsizeList, big);
    // "medium" hides both lists, while anything other than "big" and "medium" shows the standard
    // one.
    SetActive(standartizeList, !big && type != "medium");
    if (big) {
        if (LocalizationItem* d = Description.Get()) {
            engine::Vector3 p = d->transform()->localPosition();
            p.y = kBigDescriptionY;
            d->transform()->SetLocalPosition(p);
        }
    }
}

// Only this overload puts the description back at its standard height; the one above moves it for
// "big" alone.
void CollectionInfoPanel::ChandgeSize() {
    if (LocalizationItem* d = Description.Get()) {
        engine::Vector3 p = d->transform()->localPosition();
        p.y = kStandardDescriptionY;
        d->transform()->SetLocalPosition(p);
    }
    SetActive(bigsizeList, false);
    SetActive(standartizeList, true);
}

}  // namespace game

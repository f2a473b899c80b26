/*
 * Lays out the main menu's extra pieces in three separate calls: the four extras windows, the
 * privacy question with its consent window, and the corner buttons with the data-privacy window.
 * Each call creates objects under the given root, binds their taps to components that hold the
 * behaviour, and hands those components the objects they need. Small helpers are shared: the
 * confirmation box by the music and wallpaper windows, the tap blocker and the links row by the
 * privacy windows. The privacy overlays and the confirmation boxes start inactive, so they show
 * only once something switches them on.
 */
#include "game/scenes/ExtrasLayout.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider2D.h"
#include "game/frontend/BonusExtras.h"
#include "game/frontend/PrivacyConsent.h"
#include "game/frontend/StoreLinks.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using frame::KeepInside;

// A child that takes every tap over the whole screen, so that what is under it cannot be used.
void TapBlocker(Transform* parent) {
    // Local z 1 lies behind the parent's own panel at 0 and its controls at -1, so those still
    // take their taps, while the scene further back does not.
    GameObject* go = Child(parent, "Blocker", {0.0f, 0.0f, 1.0f});
    Picture(go, "panel_dark", kFullScreen, {0.0f, 0.0f, 0.0f, 0.45f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kFullScreen);
}

// Shared by the music and wallpaper windows. The close button is bound here, but the confirm
// button gets no handler: it goes back in the result, with the message label, for the window to
// use.
ExtrasConfirmation ConfirmationBox(ExtrasCopyWindow* w, Transform* parent) {
    // At z -5 the box covers the window's own controls at -1, and its collider keeps taps beside
    // the two buttons from reaching them.
    GameObject* box = Child(parent, "Confirmation", {0.0f, 0.0f, -5.0f});
    Panel(box, "panel_dark", {520.0f, 240.0f});
    box->AddComponent<engine::BoxCollider2D>()->SetSize({520.0f, 240.0f});
    ExtrasConfirmation c;
    c.window = box;
    c.message =
        KeepInside(Label(box->transform(), "Message", "", {0.0f, 40.0f, -1.0f}, 22.0f, kLightInk),
                   480.0f, 120.0f);
    c.button = Button(box->transform(), "ButtonConfirm", Text("common_btn_ok"),
                      {-120.0f, -75.0f, -1.0f}, {200.0f, 52.0f});
    Button(box->transform(), "ButtonClose", Text("extras_btn_close"), {120.0f, -75.0f, -1.0f},
           {200.0f, 52.0f})
        ->OnClickItem.Add(w, &ExtrasCopyWindow::OnCloseConfirmation);
    box->SetActive(false);
    return c;
}

BonusPanel* BuildBonus(Transform* root) {
    auto* w = Window<BonusPanel>(root, "BonusPanel", {520.0f, 520.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("bonus_txt_header"), {0.0f, 210.0f, -1.0f}, 32.0f);
    struct Entry {
        const char* name;
        const char* key;
        void (BonusPanel::*click)(toolkit::TouchItem*);
    };
    const Entry entries[] = {
        {"ButtonMusic", "bonus_btn_music", &BonusPanel::OnButtonMusic_Clicked},
        {"ButtonSketch", "bonus_btn_sketches", &BonusPanel::OnButtonSketch_Clicked},
        {"ButtonGuide", "bonus_btn_guide", &BonusPanel::OnButtonGuide_Clicked},
        {"ButtonWallpapers", "bonus_btn_wallpapers", &BonusPanel::OnButtonWallpapers_Clicked},
    };
    // Four buttons 72 apart: 125, 53, -19 and -91, above the OK button at -205.
    float y = 125.0f;
    for (const Entry& e : entries) {
        Button(t, e.name, Text(e.key), {0.0f, y, -1.0f}, {320.0f, 56.0f})
            ->OnClickItem.Add(w, e.click);
        y -= 72.0f;
    }
    Button(t, "ButtonOk", Text("common_btn_ok"), {0.0f, -205.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &BonusPanel::OnButtonOk_Clicked);
    return w;
}

CollectorsMusicPanel* BuildMusic(Transform* root) {
    auto* w = Window<CollectorsMusicPanel>(root, "CollectorsMusicPanel", {640.0f, 600.0f});
    Transform* t = w->transform();
    auto* player = w->gameObject()->AddComponent<engine::AudioSource>();
    player->music = true;
    w->AudioPlayer = player;
    Label(t, "Title", Text("music_txt_header"), {0.0f, 255.0f, -1.0f}, 32.0f);
    const std::string track = Text("music_txt_track");
    // The row handlers keep this reference rather than w, and ask it again at each tap: if Get()
    // gives null, the tap is ignored.
    const engine::Ref<CollectorsMusicPanel> panel(w);
    for (int n = 1; n <= CollectorsMusicPanel::kTracks; ++n) {
        // Row 1 lies at 185, row 2 at 119, row 3 at 53. Another 66 goes off for each further
        // track, so raising kTracks can run the rows into the OK button at -250.
        const float y = 185.0f - 66.0f * static_cast<float>(n - 1);
        const std::string row = "Track" + std::to_string(n);
        std::string title = track;
        // "{0}" is three characters long, hence the 3 in replace. "Track {0}" becomes "Track 2" in
        // row 2; only the first marker is replaced, and a text without one stays as it is.
        if (const auto at = title.find("{0}"); at != std::string::npos)
            title.replace(at, 3, std::to_string(n));
        KeepInside(Label(t, row + "Title", title, {-200.0f, y, -1.0f}, 24.0f), 160.0f, 40.0f);
        // A lambda is needed because the tap event passes only the touch item, while the panel's
        // handlers take the track number; n is captured by value, so each row keeps its own.
        Button(t, row + "Play", Text("music_btn_play"), {-40.0f, y, -1.0f}, {130.0f, 50.0f})
            ->OnClickItem.Add([panel, n](toolkit::TouchItem*) {
                if (CollectorsMusicPanel* m = panel.Get()) m->OnTrackPlayButton_Clicked(n);
            });
        Button(t, row + "Pause", Text("music_btn_pause"), {100.0f, y, -1.0f}, {130.0f, 50.0f})
            ->OnClickItem.Add([panel, n](toolkit::TouchItem*) {
                if (CollectorsMusicPanel* m = panel.Get()) m->OnTrackPauseButton_Clicked(n);
            });
        Button(t, row + "Download", Text("music_btn_save"), {240.0f, y, -1.0f}, {130.0f, 50.0f})
            ->OnClickItem.Add([panel, n](toolkit::TouchItem*) {
                if (CollectorsMusicPanel* m = panel.Get()) m->OnTrackDownloadButton_Clicked(n);
            });
    }
    Button(t, "ButtonOk", Text("common_btn_ok"), {0.0f, -250.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &CollectorsMusicPanel::OnButtonOk_Clicked);
    w->confirmation = ConfirmationBox(w, t);
    return w;
}

CollectorsWallpapersPanel* BuildWallpapers(Transform* root) {
    auto* w =
        Window<CollectorsWallpapersPanel>(root, "CollectorsWallpapersPanel", {560.0f, 380.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("wallpapers_txt_header"), {0.0f, 140.0f, -1.0f}, 32.0f);
    KeepInside(Label(t, "Body", Text("wallpapers_txt_body"), {0.0f, 60.0f, -1.0f}, 22.0f), 500.0f,
               80.0f);
    Button(t, "ButtonDownload", Text("wallpapers_btn_save"), {0.0f, -30.0f, -1.0f}, {260.0f, 56.0f})
        ->OnClickItem.Add(w, &CollectorsWallpapersPanel::Download);
    Button(t, "ButtonOk", Text("common_btn_ok"), {0.0f, -130.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &CollectorsWallpapersPanel::OnButtonOk_Clicked);
    w->confirmation = ConfirmationBox(w, t);
    return w;
}

CollectorsSketchPanel* BuildSketches(Transform* root) {
    // A plain window: it shows and hides at once, without clips.
    GameObject* go = Child(root, "CollectorsSketchPanel", {});
    // Switched off before the window component is added, so the window starts hidden.
    go->SetActive(false);
    auto* w = go->AddComponent<CollectorsSketchPanel>();
    GameObject* background = Child(go->transform(), "Background", {});
    Panel(background, "panel", {1000.0f, 700.0f});
    background->AddComponent<engine::BoxCollider2D>()->SetSize({1000.0f, 700.0f});
    go->AddComponent<OpacityAdapter>();
    Transform* t = w->transform();
    Label(t, "Title", Text("sketches_txt_header"), {0.0f, 310.0f, -1.0f}, 32.0f);
    // The four pages lie on the same spot and start inactive; SketchPanels[n - 1] holds page n, so
    // the list's order is the page order.
    for (int n = 1; n <= 4; ++n) {
        GameObject* page = Child(t, "Page" + std::to_string(n), {0.0f, 10.0f, -1.0f});
        auto* picture = page->AddComponent<SketchPicture>();
        // Page 2 gives "Sketches/sketch_02.png". The zero is fixed text, so this pattern holds for
        // nine pages at most.
        picture->path = "Sketches/sketch_0" + std::to_string(n) + ".png";
        picture->sprite = page->AddComponent<toolkit::Sprite>();
        picture->width = 900.0f;
        page->SetActive(false);
        w->SketchPanels.emplace_back(page);
    }
    // The arrows lie at z -2, in front of the pages at -1, because the two overlap: a page 900
    // wide reaches x -450 and this arrow is centred on -440.
    toolkit::TouchItem* prev =
        Button(t, "ButtonPrev", "<", {-440.0f, 10.0f, -2.0f}, {70.0f, 90.0f});
    prev->OnClickItem.Add(w, &CollectorsSketchPanel::OnButtonPrev_Clicked);
    w->PrevButton = prev->gameObject();
    toolkit::TouchItem* next = Button(t, "ButtonNext", ">", {440.0f, 10.0f, -2.0f}, {70.0f, 90.0f});
    next->OnClickItem.Add(w, &CollectorsSketchPanel::OnButtonNext_Clicked);
    w->NextButton = next->gameObject();
    Button(t, "ButtonExit", Text("common_btn_ok"), {0.0f, -305.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &CollectorsSketchPanel::OnButtonExit_Clicked);
    return w;
}

// The terms and privacy links under a window's text.
void PrivacyLinks(Transform* parent, Vector3 at) {
    GameObject* row = Child(parent, "Links", at);
    auto* links = row->AddComponent<HyperLinkTallowinOpen>();
    struct Link {
        const char* id;
        const char* key;
        float x;
    };
    // The type is spelled out for each element because a range loop cannot deduce it from bare
    // braces.
    for (const Link& l : {Link{"url1", "privacy_lnk_terms", -130.0f},
                          Link{"url2", "privacy_lnk_privacy", 130.0f}}) {
        toolkit::TextMesh* label = Label(row->transform(), l.id, Text(l.key), {l.x, 0.0f, -1.0f},
                                         22.0f, {0.2f, 0.35f, 0.8f, 1.0f});
        KeepInside(label, 240.0f, 36.0f);
        // The collider matches the 240 by 36 box that the text is kept in, so the whole link area
        // takes taps whatever the text's length.
        label->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({240.0f, 36.0f});
        label->gameObject()->AddComponent<toolkit::TouchItem>()->OnClickItem.Add(
            links, &HyperLinkTallowinOpen::OnLinkClicked);
        // Both labels share one handler, so this list is what ties a tapped label to its id.
        links->links.push_back({l.id, label});
    }
}

}  // namespace

std::vector<vhWindow*> BuildExtrasWindows(Transform* root) {
    // The windows are built in the order written, as a braced list is evaluated from left to
    // right. The bonus window, which leads to the others, comes first.
    return {BuildBonus(root), BuildMusic(root), BuildWallpapers(root), BuildSketches(root)};
}

void BuildPrivacy(Transform* root, float z, std::vector<GameObject*> blocked) {
    GameObject* privacy = Child(root, "Privacy", {0.0f, 0.0f, z});
    Transform* t = privacy->transform();

    GameObject* age = Child(t, "AgeQuestion", {});
    TapBlocker(age->transform());
    Panel(Child(age->transform(), "Background", {}), "panel", {560.0f, 380.0f});
    auto* popup = age->AddComponent<AdSdkPrivacyPopup>();
    Label(age->transform(), "Title", Text("privacy_txt_age_question"), {0.0f, 130.0f, -1.0f},
          30.0f);
    struct Band {
        const char* name;
        const char* key;
        void (AdSdkPrivacyPopup::*click)(toolkit::TouchItem*);
    };
    // The three answers lie 72 apart, at 45, -27 and -99.
    float y = 45.0f;
    for (const Band& b :
         {Band{"ButtonUnder13", "privacy_btn_age_under_13", &AdSdkPrivacyPopup::OnUnder13_Clicked},
          Band{"Button13To15", "privacy_btn_age_13_15", &AdSdkPrivacyPopup::On13To15_Clicked},
          Band{"Button16OrOver", "privacy_btn_age_16", &AdSdkPrivacyPopup::On16OrOver_Clicked}}) {
        Button(age->transform(), b.name, Text(b.key), {0.0f, y, -1.0f}, {300.0f, 56.0f})
            ->OnClickItem.Add(popup, b.click);
        y -= 72.0f;
    }
    // Only this child is switched off; the parent with the manager stays active, so that the
    // manager can run and show the question or the consent window.
    age->SetActive(false);

    GameObject* consent = Child(t, "Consent", {});
    TapBlocker(consent->transform());
    Panel(Child(consent->transform(), "Background", {}), "panel", {640.0f, 440.0f});
    auto* window = consent->AddComponent<PrivacyWindowTallowin>();
    Transform* c = consent->transform();
    Label(c, "Title", Text("privacy_txt_header"), {0.0f, 170.0f, -1.0f}, 32.0f);
    KeepInside(Label(c, "Body", Text("privacy_txt_body"), {0.0f, 70.0f, -1.0f}, 22.0f), 580.0f,
               150.0f);
    PrivacyLinks(c, {0.0f, -40.0f, -1.0f});
    Button(c, "ButtonAgree", Text("privacy_btn_agree"), {-140.0f, -150.0f, -1.0f}, {240.0f, 56.0f})
        ->OnClickItem.Add(window, &PrivacyWindowTallowin::Agree);
    Button(c, "ButtonDecline", Text("privacy_btn_decline"), {140.0f, -150.0f, -1.0f},
           {240.0f, 56.0f})
        ->OnClickItem.Add(window, &PrivacyWindowTallowin::Decline);
    consent->SetActive(false);

    auto* manager = privacy->AddComponent<PrivacyPolicyManager>();
    // These fields are filled after AddComponent has returned, so the manager must not read them
    // while it is being added.
    manager->_adSdkPopup = popup;
    manager->_privacyWindowTallowin = window;
    // The objects are only handed over here; their activity is left unchanged, so keeping them
    // inactive is the manager's task.
    for (GameObject* b : blocked) manager->_blockedObjects.emplace_back(b);
}

void BuildCornerButtons(Transform* root, float z, float windowZ) {
    // The analytics' data-privacy window and the button that opens it.
    GameObject* dataWindow = Child(root, "DataPrivacyWindow", {0.0f, 0.0f, windowZ});
    TapBlocker(dataWindow->transform());
    Panel(Child(dataWindow->transform(), "Background", {}), "panel", {600.0f, 460.0f});
    auto* data = dataWindow->AddComponent<DataPrivacyWindow>();
    Transform* d = dataWindow->transform();
    Label(d, "Title", Text("privacy_txt_data_header"), {0.0f, 180.0f, -1.0f}, 32.0f);
    data->stateLabel =
        KeepInside(Label(d, "State", "", {0.0f, 115.0f, -1.0f}, 22.0f), 540.0f, 60.0f);
    Button(d, "ButtonEnable", Text("privacy_btn_collection_on"), {-130.0f, 40.0f, -1.0f},
           {220.0f, 52.0f})
        ->OnClickItem.Add(data, &DataPrivacyWindow::EnableAnalytics);
    Button(d, "ButtonDisable", Text("privacy_btn_collection_off"), {130.0f, 40.0f, -1.0f},
           {220.0f, 52.0f})
        ->OnClickItem.Add(data, &DataPrivacyWindow::DisableAnalytics);
    Button(d, "ButtonPage", Text("privacy_btn_open_page"), {0.0f, -35.0f, -1.0f}, {300.0f, 52.0f})
        ->OnClickItem.Add(data, &DataPrivacyWindow::OpenDataPrivacy);
    PrivacyLinks(d, {0.0f, -100.0f, -1.0f});
    Button(d, "ButtonClose", Text("common_btn_ok"), {0.0f, -175.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(data, &DataPrivacyWindow::Close);
    dataWindow->SetActive(false);

    toolkit::TouchItem* open = Button(root, "ButtonDataPrivacy", Text("privacy_btn_data"),
                                      {-570.0f, 350.0f, z}, {200.0f, 44.0f});
    // No handler is bound to this button here: DataPrivacyButton on the same object is given the
    // window to open.
    open->gameObject()->AddComponent<DataPrivacyButton>()->_dataPrivacyWindow = data;

    // The publisher's page in the store: only the store editions keep it.
    toolkit::TouchItem* publisher = Button(root, "ButtonPublisher", Text("title_btn_more_games"),
                                           {-570.0f, 295.0f, z}, {200.0f, 44.0f});
    auto* link = publisher->gameObject()->AddComponent<GamesTallowinLink>();
    publisher->OnClickItem.Add(link, &GamesTallowinLink::OpenOurGames);

    // The portal's website: only the portal edition with the portal's files shows it.
    GameObject* portal = Child(root, "PortalButton", {560.0f, 320.0f, z});
    auto* portalButton = portal->AddComponent<Quorvelbutton>();
    // This piece gets no picture, size or handler here; the component holds its sprite, collider
    // and touch item, and with them control over whether the button shows and takes taps.
    portalButton->buttonSprite = portal->AddComponent<toolkit::Sprite>();
    portalButton->buttonCollider = portal->AddComponent<engine::BoxCollider2D>();
    portalButton->uiItem = portal->AddComponent<toolkit::TouchItem>();
}

}  // namespace game

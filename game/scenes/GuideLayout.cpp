/*
 * Builds the object trees of the two guide panels and hands the panel components references to the
 * parts they drive. The menu window gets three sibling stages under one root, of which just the
 * world choice is left active, while the level's guide is a single framed picture. Both receive
 * the same list of screenshots. The builders lay out the parts and bind the click handlers;
 * turning pages and switching stages is left to those handlers.
 */
#include "game/scenes/GuideLayout.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kThumbColumns = 5;
constexpr Vector2 kThumbButton{200.0f, 150.0f};

// Level n lands at index n - 1, since levels count from 1 and the list from 0.
std::vector<std::string> AllScreenshots() {
    std::vector<std::string> out;
    for (int level = 1; level <= GuidePictures::kLevels; ++level)
        out.push_back(GuidePictures::Screenshot(level));
    return out;
}

// A thumbnail button: its frame, then its picture as the second child and its caption as the
// third, where the guide looks for them.
GameObject* ThumbButton(Transform* parent, int k) {
    // Thumb 7 falls in column 2 of row 1, so it stands at x = -440 + 2 * 220 = 0 and y = 150 - 165
    // = -15. The steps of 220 and 165 leave gaps of 20 and 15 between buttons of 200 by 150.
    const int column = k % kThumbColumns;
    const int row = k / kThumbColumns;
    GameObject* go = Child(parent, "Thumb" + std::to_string(k),
                           {-440.0f + 220.0f * static_cast<float>(column),
                            150.0f - 165.0f * static_cast<float>(row), -1.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kThumbButton);
    go->AddComponent<toolkit::TouchItem>();
    // Smaller z is nearer: the frame lies at 0.5, the picture at 0 and the caption at -0.5. These
    // three calls also fix the child indices, so a further child has to be added after them.
    Panel(Child(go->transform(), "Frame", {0.0f, 0.0f, 0.5f}), "panel_dark", kThumbButton);
    Picture(Child(go->transform(), "Image", {0.0f, 12.0f, 0.0f}), "", {200.0f, 112.0f});
    Label(go->transform(), "Text", "", {0.0f, -62.0f, -0.5f}, 20.0f, kLightInk);
    return go;
}

}  // namespace

CollectorsGuidePanel* BuildCollectorsGuidePanel(Transform* ui) {
    auto* w = Window<CollectorsGuidePanel>(ui, "CollectorsGuidePanel", {1160.0f, 680.0f});
    Transform* t = w->transform();
    w->Screenshots = AllScreenshots();
    // The worlds' thumbnails in level order, world after world.
    std::vector<std::string>* worlds[] = {&w->loc1, &w->loc2, &w->loc3, &w->loc4, &w->loc5};
    // Runs on from world to world without a reset: if the first world has n levels, the second one
    // starts with thumbnail n + 1.
    int level = 1;
    // The level count of the biggest world, which decides how many thumbnail buttons are built
    // below; the worlds share that one set.
    int largest = 0;
    for (int world = 0; world < 5; ++world) {
        for (int k = 0; k < GuidePictures::kWorldLevels[world]; ++k)
            worlds[world]->push_back(GuidePictures::Thumbnail(level++));
        largest = std::max(largest, GuidePictures::kWorldLevels[world]);
        w->locitemTitle.push_back("guide_txt_world" + std::to_string(world + 1));
    }
    Label(t, "Header", Text("guide_txt_header"), {0.0f, 300.0f, -1.0f}, 32.0f);

    GameObject* main = Child(t, "MainPanel", {});
    w->MainPanel = main;
    for (int world = 1; world <= 5; ++world) {
        // The handler checks the Ref when tapped, so a tap does nothing once the panel is gone. It
        // passes the world counted from 1, whereas the worlds array above counts from 0.
        const engine::Ref<CollectorsGuidePanel> self(w);
        Button(main->transform(), "ButtonWorld" + std::to_string(world),
               Text(("guide_txt_world" + std::to_string(world)).c_str()),
               {0.0f, 200.0f - 80.0f * static_cast<float>(world - 1), -1.0f}, {420.0f, 60.0f})
            ->OnClick.Add([self, world] {
                if (CollectorsGuidePanel* g = self.Get()) g->ShowWorld(world);
            });
    }

    GameObject* levels = Child(t, "LevelsPanel", {});
    w->LevelsPanel = levels;
    Transform* l = levels->transform();
    GameObject* title = Child(l, "Title", {0.0f, 250.0f, -1.0f});
    frame::KeepInside(Label(title->transform(), "Text", "", {}, 28.0f), 600.0f, 40.0f);
    // The label's text object is the title's first child, and the localization item has to sit on
    // that same object. Anything added to the title before the label would make this lookup hit
    // the wrong one.
    w->textTitle = title->transform()->GetChild(0)->gameObject()->AddComponent<LocalizationItem>();
    for (int k = 0; k < largest; ++k) w->screenbuttons.emplace_back(ThumbButton(l, k));
    toolkit::TouchItem* prev = Button(l, "ButtonPrev", "<", {-530.0f, 0.0f, -1.0f}, {60.0f, 80.0f});
    prev->OnClickItem.Add(w, &CollectorsGuidePanel::OnButtonPrev_Clicked);
    w->PrevButton = prev->gameObject();
    toolkit::TouchItem* next = Button(l, "ButtonNext", ">", {530.0f, 0.0f, -1.0f}, {60.0f, 80.0f});
    next->OnClickItem.Add(w, &CollectorsGuidePanel::OnButtonNext_Clicked);
    w->NextButton = next->gameObject();
    levels->SetActive(false);

    GameObject* full = Child(t, "FullSizePanel", {});
    w->FullSizePanel = full;
    Transform* f = full->transform();
    // The picture takes its size from the component's fullSizeArea as it is now; a later change of
    // that field does not reach it from here.
    w->FullSizeInstruction =
        Picture(Child(f, "Picture", {0.0f, 10.0f, -1.0f}), "", w->fullSizeArea);
    toolkit::TouchItem* fullPrev =
        Button(f, "ButtonPrev", "<", {-530.0f, 0.0f, -2.0f}, {60.0f, 80.0f});
    fullPrev->OnClickItem.Add(w, &CollectorsGuidePanel::OnFullSizeButtonPrev_Clicked);
    w->FullSizePrevButton = fullPrev->gameObject();
    toolkit::TouchItem* fullNext =
        Button(f, "ButtonNext", ">", {530.0f, 0.0f, -2.0f}, {60.0f, 80.0f});
    fullNext->OnClickItem.Add(w, &CollectorsGuidePanel::OnFullSizeButtonNext_Clicked);
    w->FullSizeNextButton = fullNext->gameObject();
    full->SetActive(false);

    // Back and Close hang on the window itself, not on a stage, so they stay on screen whichever
    // of the three stages is active.
    Button(t, "ButtonBack", Text("common_btn_back"), {-130.0f, -300.0f, -1.0f}, {220.0f, 52.0f})
        ->OnClickItem.Add(w, &CollectorsGuidePanel::CloseButton);
    Button(t, "ButtonExit", Text("guide_btn_close"), {130.0f, -300.0f, -1.0f}, {220.0f, 52.0f})
        ->OnClickItem.Add(w, &CollectorsGuidePanel::OnButtonExit_Clicked);
    return w;
}

LevelCollectorsGuidePanel* BuildLevelGuidePanel(Transform* ui, GameObject* topLeft,
                                                GameObject* topRight, GameObject* bottom) {
    GameObject* go = Child(ui, "LevelsGuidePanel", {0.0f, 0.0f, 880.0f});
    // Switched off before the component is added, so that it does not wake until its fields are
    // filled in.
    go->SetActive(false);
    auto* guide = go->AddComponent<LevelCollectorsGuidePanel>();
    guide->Screenshots = AllScreenshots();
    guide->TopPanel = topLeft;
    guide->TopRightPanel = topRight;
    guide->BottomPanel = bottom;
    // Looked up by name in the scene; when there is no such object the field keeps its default.
    if (GameObject* objects = engine::Find("ObjectsManager")) guide->ObjectsManager = objects;
    GameObject* full = Child(go->transform(), "FullSizePanel", {});
    guide->FullSizePanel = full;
    // The frame is 20 wider than the picture on each side and 60 higher above and below. The title
    // and the close button sit in the middle of those strips: an area 450 high puts them at y =
    // 255 and y = -255.
    const Vector2 area = guide->instructionArea;
    Panel(full, "panel", {area.x + 40.0f, area.y + 120.0f});
    full->AddComponent<engine::BoxCollider2D>()->SetSize({area.x + 40.0f, area.y + 120.0f});
    frame::KeepInside(Label(full->transform(), "Title", Text("guide_txt_header"),
                            {0.0f, area.y / 2.0f + 30.0f, -1.0f}, 30.0f),
                      area.x, 40.0f);
    guide->InstructionImage =
        Picture(Child(full->transform(), "Picture", {0.0f, 0.0f, -1.0f}), "", area);
    Button(go->transform(), "ButtonClose", Text("common_btn_back"),
           {0.0f, -area.y / 2.0f - 30.0f, -2.0f})
        ->OnClickItem.Add(guide, &LevelCollectorsGuidePanel::CloseButton);
    return guide;
}

}  // namespace game

// "Comics01" .. "Comics07": the story between the chapters, panel after panel with a caption
// under each, turned by a tap; the last one leads on by the player's progress.
#include <string>

#include "engine/GameObject.h"
#include "game/data/LocalizationManager.h"
#include "game/frontend/Comics.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;

// Smaller z is nearer the viewer. The frontmost panel, the fourth, lies at 1400 - 4 = 1396, so the
// captions at 1000 stay in front of all panels.
constexpr float kPanelZ = 1400.0f;
constexpr float kCaptionZ = 1000.0f;
constexpr engine::Vector2 kPanelSize{1000.0f, 560.0f};

}  // namespace

int ComicsPanelCount(int comic) {
    // The chapters' openings tell more than the stories between them.
    return comic == 1 || comic == 6 ? 4 : 3;
}

// Comic 1, panel 2 gives "comic01_panel2". The zero is fixed text, so the name fits one-digit
// comics only.
std::string ComicsPanelName(int comic, int panel) {
    return "comic0" + std::to_string(comic) + "_panel" + std::to_string(panel);
}

std::string ComicsCaptionKey(int comic, int panel) {
    return "comics_txt_comic0" + std::to_string(comic) + "_" + std::to_string(panel);
}

void BuildComicsScene(int comic) {
    SceneCamera()->SetBackgroundColor({0.08f, 0.06f, 0.05f, 1.0f});
    GameObject* root = GameObject::Create("Comics");
    Transform* t = root->transform();
    const auto art = Collection("comics");
    auto* controller = root->AddComponent<ComicsController>();
    GameObject* panels = Child(t, "Panels", {0.0f, 40.0f, kPanelZ});
    for (int k = 1; k <= ComicsPanelCount(comic); ++k) {
        // Each panel lies one unit nearer than the one before, so a later panel covers an earlier
        // one that is still shown.
        GameObject* panel =
            Child(panels->transform(), "Panel" + std::to_string(k), {0.0f, 0.0f, -1.0f * k});
        Panel(Child(panel->transform(), "Frame", {0.0f, 0.0f, 0.5f}), "panel",
              {kPanelSize.x + 24.0f, kPanelSize.y + 24.0f});
        Picture(Child(panel->transform(), "Picture", {}), ComicsPanelName(comic, k), kPanelSize,
                kWhite, art);
        panel->SetActive(false);
        // Both lists grow together: index k - 1 holds panel k and the key of its caption, so an
        // entry added to one needs its partner in the other.
        controller->m_ComicsObjects.emplace_back(panel->AddComponent<ComicsPanelAnimator>());
        controller->comicsLocalisation_id.push_back(ComicsCaptionKey(comic, k));
    }
    toolkit::TextMesh* caption = frame::KeepInside(
        Label(t, "Caption", "", {0.0f, -300.0f, kCaptionZ}, 28.0f, kLightInk), 1100.0f, 90.0f);
    caption->gameObject()->AddComponent<LocalizationItem>();
    controller->comicsText = caption->gameObject();
    Label(t, "NextHint", Text("comics_txt_next"), {560.0f, -355.0f, kCaptionZ}, 20.0f, kLightInk,
          toolkit::Anchor::MiddleRight);

    auto* next = root->AddComponent<ComicsNextButton>();
    // One click reaches both handlers of the controller, and the scene change hangs on the
    // controller's own finished event, not on the button.
    next->OnClick.Add(controller, &ComicsController::OnButtonClick);
    next->OnClick.Add(controller, &ComicsController::ChangeComics);
    controller->m_OnComicsFinished.Add(controller, &ComicsController::ChangeScene);
}

}  // namespace game

// The animated window: eight clips (show and hide; forward and reverse; a normal and an
// alternate set), one picked for each show or hide and played on the engine clock from the rest
// pose, with the start and the end reported to the window base. Nearly every window derives
// from it.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/vhCustomClip.h"
#include "game/gui/vhWindow.h"
#include "toolkit/Sprite.h"

namespace game {

class vhWindowCustomClip : public vhWindow {
public:
    // Any may be empty: an empty clip shows or hides the window at once, without notifications.
    engine::Ref<vhCustomClip> animShowClip;
    engine::Ref<vhCustomClip> animHideClip;
    engine::Ref<vhCustomClip> animShowReverseClip;
    engine::Ref<vhCustomClip> animHideReverseClip;
    engine::Ref<vhCustomClip> altAnimShowClip;
    engine::Ref<vhCustomClip> altAnimHideClip;
    engine::Ref<vhCustomClip> altAnimShowReverseClip;
    engine::Ref<vhCustomClip> altAnimHideReverseClip;
    // Found on the window's own object at creation; none means no fading.
    engine::Ref<OpacityAdapter> opacityAdapter;

    // Action-panel mode: each frame the panel is kept below the screen's top line and the
    // window inside the camera's left and right borders.
    bool actionpanel = false;
    engine::Ref<engine::Transform> TopPanelLine;
    engine::Ref<toolkit::SlicedSprite> background;
    engine::Ref<engine::Transform> ActionPanel;
    // World borders of the main camera, taken when the window starts.
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;

    void SetLayer(float layer) override;
    void Show() override;
    void Hide() override;

    // The clip a show or a hide would play now, by the reverse and alternate flags; null when
    // that slot is empty.
    vhCustomClip* ChosenShowClip() const;
    vhCustomClip* ChosenHideClip() const;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Play(vhCustomClip* clip, bool show);
    engine::Routine PlayClip(engine::Ref<vhCustomClip> clip, bool show);
    void KeepActionPanelInView();
};

}  // namespace game

// The goal window "StartPanel": it names the level, shows a picture of its part of the world,
// lists the goals with their amounts and hands over the level's starting inventory items. Its OK
// sets the level going.
#pragma once

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

class StartPanel : public vhWindowCustomClip {
public:
    static constexpr int kGoalSlots = 6;

    engine::Ref<toolkit::TextMesh> textTitle;
    engine::Ref<toolkit::TextMesh> startLevelText;
    std::shared_ptr<const toolkit::SpriteCollection> startPicturesAtlas;
    engine::Ref<toolkit::Sprite> startPictureSprite;
    // One per goal slot; each sits in a row object of its own, shown or hidden.
    std::array<engine::Ref<toolkit::TextMesh>, kGoalSlots> tasks;
    // Its second child carries the hint about the level's hidden artefact.
    engine::Ref<engine::GameObject> artefactInfoLabel;
    int i = 0;

    // "sp_world01" .. "sp_world05" by the level's part of the world.
    static const char* WorldPicture(int level);

    void OnButtonOk_Click(toolkit::TouchItem* item);

protected:
    // The content is filled each time the window's object is enabled.
    void OnEnable() override;

private:
    void FillGoals();
    void HandOverStartingItems();
};

}  // namespace game

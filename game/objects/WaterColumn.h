// The well, where firemen draw water one at a time. A well can be destroyed (rebuilt by a build
// job) or have an empty mechanism (filled when the mechanism chest is opened); only a whole,
// filled well gives water. Its first work point is where the drawing fireman stands, its second
// is no place to queue, and the others are the queue's places.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/objects/BaseMapObject.h"
#include "toolkit/TextMesh.h"

namespace game {

class Fireman;

class WaterColumn : public BaseMapObject {
public:
    bool isDestroyed = false;
    bool isMechanismEmpty = false;
    std::vector<engine::Ref<Fireman>> queue;  // in order of arrival; the first may draw
    engine::Ref<engine::GameObject> tradePanel;
    engine::Ref<toolkit::TextMesh> lbl_title;
    engine::Ref<toolkit::TextMesh> lbl_textNeeded;
    engine::Ref<engine::GameObject> bucket;  // shown while a fireman draws water

    // Neither destroyed nor empty.
    bool IsUsable() const { return !isDestroyed && !isMechanismEmpty; }

    void Init(ObjectType objType) override;
    // The build job on the well has finished.
    void Restore();
    // The mechanism chest was opened.
    void RestoreMechanism();
    // Work point 0; none for a well without work points.
    WorkPointPtr waterPoint() const;
    // The water point when free, else the first free work point from the third on, else none.
    WorkPointPtr GetFreeQueuePoint() const;
    void ShowInfoPanel();
    void HideInfoPanel();

protected:
    // A whole but empty well shows its own hint panel; otherwise the common one.
    void ShowOwnOrCommonInfo() override;
    void HideOwnOrCommonInfo() override;

private:
    void ReplaceSpriteEnding(bool destroyed, bool empty);
};

}  // namespace game

/*
 * Plays the level's toasts as routines: a show clip, a stay of two seconds that lasts longer while
 * a description is open, then a hide clip. Trophies and collection items share one panel and one
 * routine, while the artefact panel splits showing and hiding into two routines that replace each
 * other. On both panels isAnimate marks the panel as taken until half a second after the hide
 * clip.
 */
#include "game/gui/GameAchievementPanel.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/frontend/TrophyScreens.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {

bool TooltipOpen() {
    return AchievementDescription::Inited() && AchievementDescription::I()->IsShown();
}

void Play(vhClipAnimation* anim, const char* clip) {
    if (anim) anim->Play(clip);
}

}  // namespace

engine::Routine WhileClipPlays(engine::Ref<vhClipAnimation> anim) {
    while (anim && anim->IsPlaying()) co_await engine::NextFrame{};
}

engine::Routine WhileTooltipOpen() {
    while (TooltipOpen()) co_await engine::NextFrame{};
}

// ---- trophies and collection items ----

void GameAchievementPanel::Show(AchievementType type) {
    AudioManager::I()->PlaySound(AudioClipId::sound_achievement_earn);
    if (AchievementElement* icon = trophieIcon.Get()) icon->Init(type);
    // Taken at once, so that nothing else starts on this panel in the same frame.
    isAnimate = true;
    StartRoutine(ShowToast(false));
}

void GameAchievementPanel::Show(int collectionId, ObjectType type) {
    AudioManager::I()->PlaySound(AudioClipId::sound_achievement_earn);
    if (CollectionElement* icon = collectionIcon.Get()) icon->Init(collectionId, type);
    isAnimate = true;
    StartRoutine(ShowToast(true));
}

// A trophy's toast switches the collection icon off, whereas an item's toast leaves both icons as
// they are and sets achievmentlock, which Update passes on to the trophy icon.
engine::Routine GameAchievementPanel::ShowToast(bool collection) {
    if (collection) {
        achievmentlock = true;
    } else if (CollectionElement* icon = collectionIcon.Get()) {
        icon->SetEnabled(false);
    }
    isAnimate = true;
    Play(anim.Get(), kShowClip);
    co_await WhileClipPlays(anim);
    co_await engine::WaitSeconds(2.0f);
    // Checked after the two seconds, so a description opened during them holds the toast until it
    // is closed.
    co_await WhileTooltipOpen();
    Play(anim.Get(), kHideClip);
    co_await WhileClipPlays(anim);
    co_await engine::WaitSeconds(0.5f);
    isAnimate = false;
    // Both icons come back whichever toast ran, so the next one starts from the same state.
    if (CollectionElement* icon = collectionIcon.Get()) icon->SetEnabled(true);
    if (AchievementElement* icon = trophieIcon.Get()) icon->SetEnabled(true);
    achievmentlock = false;
    co_await engine::WaitSeconds(2.5f);
    achievmentlock = false;
}

// A press on the icon during an item's toast is the item's, not the trophy's.
void GameAchievementPanel::Update() {
    if (AchievementElement* icon = trophieIcon.Get()) icon->IsAchivmentPush = !achievmentlock;
}

// ---- the artefact panel ----

void GameArtefactsPanel::Show() {
    isAnimate = true;
    // Stopping a running SlideOut keeps its delayed steps, such as clearing isAnimate, from
    // hitting a panel that is being shown again.
    StopRoutine(sliding_);
    sliding_ = StartRoutine(SlideIn());
}

void GameArtefactsPanel::Hide() {
    StopRoutine(sliding_);
    sliding_ = StartRoutine(SlideOut());
}

// Ends with isAnimate still set: the panel stays taken until SlideOut clears it.
engine::Routine GameArtefactsPanel::SlideIn() {
    isAnimate = true;
    Play(anim.Get(), GameAchievementPanel::kShowClip);
    co_await WhileClipPlays(anim);
    co_await engine::WaitSeconds(2.0f);
    co_await WhileTooltipOpen();
}

engine::Routine GameArtefactsPanel::SlideOut() {
    Play(anim.Get(), GameAchievementPanel::kHideClip);
    co_await WhileClipPlays(anim);
    co_await engine::WaitSeconds(0.5f);
    isAnimate = false;
    co_await engine::WaitSeconds(2.5f);
    achievmentlock = false;
}

// For example, 12.5 is shown as 12 and 13.5 as 14, each after a leading space.
void GameArtefactsPanel::ShowTime(float time) {
    // lrint rounds halves to the even neighbour under the default rounding mode.
    const long seconds = std::lrint(time);
    if (toolkit::TextMesh* label = timeLabel.Get()) {
        label->SetText(" " + std::to_string(seconds));
        label->Commit();
    }
}

}  // namespace game

/*
 * Plays named clips on one object by adding each clip's curves to the object's rest pose.
 * AddShippedClip turns shared clip data into a component and files it under its name; Play looks
 * that name up and starts Run, which keeps its own time and poses the object once per frame. Pose
 * records the rest pose before its first write, so clips played one after another share the same
 * base.
 */
#include "game/gui/vhClipAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/gui/vhWindowClips.h"

namespace game {

bool vhClipAnimation::AddShippedClip(std::string_view clipName) {
    const vhWindowClips::Clip* data = vhWindowClips::Shipped().FindClip(clipName);
    engine::GameObject* go = gameObject();
    if (!data || !go) {
        if (vhWindowClips::Shipped().IsLoaded()) {
            engine::Log::Error("No clip \"" + std::string(clipName) + "\" in " +
                               vhWindowClips::kFile);
        }
        return false;
    }
    vhCustomClip* clip = go->AddComponent<vhCustomClip>();
    if (!clip) return false;
    vhWindowClips::ApplyTo(*data, *clip);
    clips[std::string(clipName)] = clip;
    return true;
}

vhCustomClip* vhClipAnimation::Find(std::string_view clipName) const {
    const auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : it->second.Get();
}

void vhClipAnimation::Pose(const vhCustomClip& clip, float time) {
    engine::Transform* t = transform();
    if (!restKnown_) {
        restPos_ = t->localPosition();
        restScale_ = t->localScale();
        restEuler_ = t->localEulerAngles();
        restKnown_ = true;
    }
    t->SetLocalPosition(restPos_ + clip.GetPosition(time));
    t->SetLocalScale(restScale_ + clip.GetScale(time));
    t->SetLocalEulerAngles(restEuler_ + clip.GetEulerAngles(time));
}

void vhClipAnimation::Sample(std::string_view clipName, float time) {
    if (const vhCustomClip* clip = Find(clipName)) Pose(*clip, time);
}

void vhClipAnimation::Play(std::string_view clipName) {
    current_ = std::string(clipName);
    vhCustomClip* clip = Find(clipName);
    if (!clip) return;
    // Stopped first so that two runs never write the same transform; an unknown name has already
    // returned and leaves the running clip alone.
    StopRoutine(playing_);
    if (!gameObject()->activeInHierarchy()) {
        Pose(*clip, clip->MaxAnimTime());
        return;
    }
    playing_ = StartRoutine(Run(clip));
}

engine::Routine vhClipAnimation::Run(engine::Ref<vhCustomClip> clip) {
    float t = 0.0f;
    while (const vhCustomClip* c = clip.Get()) {
        // Tested before the step, so the last pose may overshoot: a 0.5 s clip at 0.2 s frames is
        // posed at 0.2, 0.4 and 0.6, where the curves hold their end value.
        if (c->IsAnimFinished(t)) break;
        t += engine::Time::deltaTime();
        Pose(*c, t);
        co_await engine::NextFrame();
    }
}

}  // namespace game

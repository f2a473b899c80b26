// Named clips played on one object from its rest pose, on the engine clock: the level's bars that
// slide in and out ("bottom_panel_show", "timer_panel_hide", ...).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/gui/vhCustomClip.h"

namespace game {

class vhClipAnimation : public engine::Behaviour {
public:
    std::map<std::string, engine::Ref<vhCustomClip>, std::less<>> clips;

    // Adds a clip component of the shipped clip of that name; false (logged) when there is none.
    bool AddShippedClip(std::string_view clipName);
    // An unknown name plays nothing. On an inactive object the clip's end pose is put at once.
    void Play(std::string_view clipName);
    // The pose `time` seconds into the clip, at once (a bar that starts out of sight).
    void Sample(std::string_view clipName, float time);
    bool IsPlaying() const { return IsRoutineRunning(playing_); }
    // The clip last asked for.
    const std::string& CurrentClip() const { return current_; }

private:
    vhCustomClip* Find(std::string_view clipName) const;
    void Pose(const vhCustomClip& clip, float time);
    engine::Routine Run(engine::Ref<vhCustomClip> clip);

    engine::RoutineHandle playing_;
    std::string current_;
    // Taken when a clip is first asked for: the pose the scene laid the object out in.
    bool restKnown_ = false;
    engine::Vector3 restPos_, restScale_, restEuler_;
};

}  // namespace game

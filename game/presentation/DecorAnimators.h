// The scenery's gentle motion: a decor sprite cross-fading through the frames of its clip, a
// flower or branch swinging like a pendulum, drifting fog; and the small scene helpers of the
// same kind (a delayed reveal, animation-event relays of animated panels, an alpha setter, a
// holder of two decor timings). All run on the engine's frame time, so they keep moving while a
// level is paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/gui/vhCustomClip.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace game {

// Uses the frames of the animator's default clip without playing the clip.
class DecorAssetAnimator : public toolkit::SpriteAnimator {
public:
    float TimeDelay = 1.0f;
    float TimeFade = 1.0f;
    engine::Ref<toolkit::Sprite> sprite1;
    engine::Ref<toolkit::Sprite> sprite2;
    int frameCount = 0;
    int nextFrameNum = 0;
    int currentFrameNum = 0;
    engine::Ref<toolkit::Sprite> spriteCurrent;
    engine::Ref<toolkit::Sprite> spriteNext;
    int counEndSpriteAnim = 0;

    // Builds the two child sprites and shows frame 0; false (with an error in the log) for a
    // clip of fewer than two frames.
    bool Init();
    void Play();
    bool IsInited() const { return inited_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayNextFrame(float time);
    void ShowFrame(toolkit::Sprite* sprite, int frame);
    void FadeStep(float dt);

    bool inited_ = false;
    bool triedInit_ = false;
    bool playing_ = false;
    bool fading_ = false;
    float fadeTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float holdElapsed_ = 0.0f;
};

class DecorAssetWiggleAnimator : public engine::Behaviour {
public:
    float angleDeflection = 30.0f;
    float TimeSwing = 5.0f;
    float TimeDelay = 2.0f;
    float TimeSlowSpeed = 0.02f;
    engine::Ref<engine::GameObject> goParent;
    bool isLastAngleRight = false;
    float angleRight = 0.0f;
    float angleLeft = 0.0f;
    bool unCorrectAnchor = false;
    float anchorY = 0.0f;
    float anchorX = 0.0f;

    void Init();
    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Start() override;
    void Update() override;

private:
    // The node a swing turns: its own with the anchor corrected, else the parent it noted, and
    // its own where it has noted none.
    engine::Transform* SwingNode();
    void StartSwing(float from, float to, float duration);
    void SwitchRenderers();

    bool inited_ = false;
    bool playing_ = false;
    bool resting_ = false;
    float a0_ = 0.0f, a1_ = 0.0f, t_ = 0.0f, t0_ = 0.0f, elapsed_ = 0.0f, rest_ = 0.0f;
};

class FogAnimation : public engine::Behaviour {
public:
    struct TimeInfo {
        float time = 0.0f;
        float direction = 1.0f;
        float speed = 1.0f;
    };
    engine::Ref<toolkit::Sprite> sprite;
    TimeInfo alphaTimeInfo;
    TimeInfo scaleTimeInfo;
    // The level's fog curves; the scene sets them.
    engine::Ref<vhCustomClip> clip_alpha;
    engine::Ref<vhCustomClip> clip_scale;

protected:
    void OnEnable() override;
    void Update() override;

private:
    static void Advance(TimeInfo& info, const vhCustomClip& clip, float dt);
};

class ValueDecorAssetAnimator : public engine::Behaviour {
public:
    float TimeDelay = 6.0f;
    float TimeFade = 3.0f;
};

class EnviromentAnimScript : public engine::Behaviour {
public:
    engine::Ref<toolkit::SpriteAnimator> animator;
    engine::Ref<toolkit::Sprite> spriteRenderer;
    float randomNum_min = 0.0f;
    float randomNum_max = 0.0f;
    float timeDelay = 0.0f;
    // The animator's "Show" parameter.
    bool show = false;

protected:
    void Start() override;
};

class AnimatorEvents : public engine::Behaviour {
public:
    std::vector<std::function<void()>> m_OnStartOpen, m_OnEndOpen, m_OnStartClose, m_OnEndClose;
    void PanelStartOpenEvent() { Raise(m_OnStartOpen); }
    void PanelEndOpenEvent() { Raise(m_OnEndOpen); }
    void PanelStartCloseEvent() { Raise(m_OnStartClose); }
    void PanelEndCloseEvent() { Raise(m_OnEndClose); }

private:
    static void Raise(const std::vector<std::function<void()>>& list) {
        for (const auto& f : list) {
            if (f) f();
        }
    }
};

// Keeps a canvas at the screen's size in pixels, from the frame the screen's size changes (a
// turned device, a resized window).
class SetCanvasSize : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;  // its object's own when not set

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit();
    float screenWidth_ = 0.0f;
    float screenHeight_ = 0.0f;
};

class SetImageAlpha : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> image;
    void SetAlpha(float alpha);

protected:
    void Awake() override;
};

}  // namespace game

/*
 * Small independent animators for scenery and a few display helpers, each keeping its own state.
 * The cross-fade and the pendulum alternate a timed movement with a rest and do nothing until Play
 * is called; the fog runs back and forth along its clips for as long as it is enabled. These three
 * advance by the engine's frame time in Update. The remaining helpers show a sprite after a random
 * delay, fit a canvas to the screen and set a sprite's alpha.
 */
#include "game/presentation/DecorAnimators.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace game {

namespace {

// Leaves the colour channels as they are; a null sprite is ignored, so callers can pass an expired
// reference.
void SetAlphaOf(toolkit::Sprite* sprite, float alpha) {
    if (sprite == nullptr) return;
    engine::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
}

void SetRendererOf(engine::GameObject* go, bool on) {
    if (go == nullptr) return;
    if (auto* sprite = go->GetComponent<toolkit::Sprite>()) sprite->SetEnabled(on);
}

}  // namespace

// ---- cross-fade ----

void DecorAssetAnimator::Awake() {
    // The animator's own sprite never shows: the two children do.
    if (auto* own = gameObject()->GetComponent<toolkit::Sprite>()) own->SetEnabled(false);
    SpriteAnimator::Awake();
}

void DecorAssetAnimator::Start() {
    // The clip is not played; only its frames are used.
    if (!triedInit_) Init();
}

bool DecorAssetAnimator::Init() {
    // Set before anything can fail, so Start and Play together try only once and a clip that is
    // too short is logged once.
    triedInit_ = true;
    if (auto* own = gameObject()->GetComponent<toolkit::Sprite>()) own->SetEnabled(false);
    const toolkit::SpriteAnimationClip* clip = DefaultClip();
    const int frames = clip ? static_cast<int>(clip->frames.size()) : 0;
    if (frames < 2) {
        engine::Log::Error("DecorAssetAnimator.Init() Clip " + (clip ? clip->name : std::string()) +
                           " have 1 or 0 frames!");
        return false;
    }
    const auto child = [this](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The children take the animator's layer so that the cameras which draw that layer draw
        // them too.
        go->SetLayer(gameObject()->layer());
        return go->AddComponent<toolkit::Sprite>();
    };
    sprite1 = child("Sprite1");
    sprite2 = child("Sprite2");
    frameCount = frames;
    currentFrameNum = 0;
    nextFrameNum = 1;
    // These roles stay fixed. Each step gives the two sprites new frames instead of swapping the
    // sprites.
    spriteCurrent = sprite1;
    spriteNext = sprite2;
    ShowFrame(sprite1.Get(), 0);
    SetAlphaOf(sprite1.Get(), 1.0f);
    ShowFrame(sprite2.Get(), 1);
    SetAlphaOf(sprite2.Get(), 0.0f);
    inited_ = true;
    return true;
}

void DecorAssetAnimator::ShowFrame(toolkit::Sprite* sprite, int frame) {
    const toolkit::SpriteAnimationClip* clip = DefaultClip();
    if (sprite == nullptr || clip == nullptr || frame < 0 ||
        frame >= static_cast<int>(clip->frames.size())) {
        return;
    }
    const toolkit::SpriteAnimationFrame& f = clip->frames[static_cast<std::size_t>(frame)];
    if (f.collection) {
        sprite->SetSprite(f.collection, f.spriteName);
    } else {
        sprite->SetSprite(f.spriteName);
    }
}

void DecorAssetAnimator::Play() {
    if (!triedInit_) Init();
    if (!inited_) return;
    playing_ = true;
    PlayNextFrame(TimeFade);
}

// Sprite 1 takes the frame now on view and fades out while sprite 2 fades in the following one.
// With three frames the pairs run 0 and 1, 1 and 2, 2 and 0. The counters move on right after the
// frames are set, so during a fade currentFrameNum already names the incoming frame.
void DecorAssetAnimator::PlayNextFrame(float time) {
    ShowFrame(spriteCurrent.Get(), currentFrameNum);
    ShowFrame(spriteNext.Get(), nextFrameNum);
    currentFrameNum = nextFrameNum;
    nextFrameNum = (nextFrameNum + 1) % std::max(frameCount, 1);
    fading_ = true;
    fadeTime_ = time;
    fadeElapsed_ = 0.0f;
    SetAlphaOf(spriteCurrent.Get(), 0.0f);
    SetAlphaOf(spriteNext.Get(), 0.0f);
    // Both fades take their first step at once.
    FadeStep(engine::Time::deltaTime());
}

void DecorAssetAnimator::FadeStep(float dt) {
    // The end is checked on entry, so the last alpha values stay up for a frame before the hold
    // begins. With a fade of 1 second and steps of 0.4, elapsed runs 0.4, 0.8, 1.2; the third step
    // clamps k to 1 and the call after it ends the fade.
    if (fadeElapsed_ >= fadeTime_) {
        // Both fades end in the same step; the second ending starts the hold.
        counEndSpriteAnim += 2;
        if (counEndSpriteAnim > 1) {
            counEndSpriteAnim = 0;
            fading_ = false;
            holdElapsed_ = 0.0f;
        }
        return;
    }
    fadeElapsed_ += dt;
    const float k = fadeTime_ > 0.0f ? std::clamp(fadeElapsed_ / fadeTime_, 0.0f, 1.0f) : 1.0f;
    // The two alphas add up to 1 at every step, so one picture gives way to the other at an even
    // rate.
    SetAlphaOf(spriteCurrent.Get(), 1.0f - k);
    SetAlphaOf(spriteNext.Get(), k);
}

void DecorAssetAnimator::Update() {
    if (!playing_) return;
    const float dt = engine::Time::deltaTime();
    if (fading_) {
        FadeStep(dt);
        return;
    }
    // The hold starts counting on the frame after the fade has ended.
    holdElapsed_ += dt;
    if (holdElapsed_ >= TimeDelay) PlayNextFrame(TimeFade);
}

// ---- pendulum ----

void DecorAssetWiggleAnimator::Start() {
    if (!inited_) Init();
}

// Shows this object's sprite in place of its parent's, so that the picture is not drawn twice,
// once still and once swinging.
void DecorAssetWiggleAnimator::SwitchRenderers() {
    engine::Transform* parent = transform()->parent();
    SetRendererOf(parent ? parent->gameObject() : nullptr, false);
    SetRendererOf(gameObject(), true);
}

void DecorAssetWiggleAnimator::Init() {
    inited_ = true;
    angleRight = angleDeflection;
    angleLeft = -angleDeflection;
    // From here on the work is for sprites whose anchor needs correcting; the others only need the
    // two angle limits.
    if (!unCorrectAnchor) return;
    const auto* sprite = gameObject()->GetComponent<toolkit::Sprite>();
    const bool flower = sprite && sprite->spriteName().find("flower") != std::string::npos;
    // A sprite with "flower" in its name keeps its position and is not switched here; Play still
    // switches the renderers for it.
    if (flower) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    // Shifts the world position by the anchor offset. It must happen once only, which inited_
    // ensures by being set at the top.
    t->SetPosition({p.x - anchorX, p.y - anchorY, p.z});
    if (engine::Transform* parent = t->parent()) goParent = parent->gameObject();
    SwitchRenderers();
}

// With an anchor to correct, the object itself turns. Otherwise the node in goParent turns and
// carries this object along, or the object turns alone when goParent is empty.
engine::Transform* DecorAssetWiggleAnimator::SwingNode() {
    if (unCorrectAnchor) return transform();
    if (engine::GameObject* parent = goParent.Get()) return parent->transform();
    return transform();
}

void DecorAssetWiggleAnimator::Play() {
    if (!inited_) Init();
    isLastAngleRight = true;
    if (unCorrectAnchor) {
        if (engine::Transform* parent = transform()->parent()) goParent = parent->gameObject();
        SwitchRenderers();
    }
    playing_ = true;
    // The first swing starts upright and covers half the arc, so it gets half the time and moves
    // at the pace of a full swing.
    StartSwing(0.0f, angleDeflection, TimeSwing * 0.5f);
}

void DecorAssetWiggleAnimator::StartSwing(float from, float to, float duration) {
    a0_ = from;
    a1_ = to;
    // t_ may grow during the swing, while t0_ keeps the planned duration as the measure for how
    // far it may grow.
    t_ = t0_ = duration;
    elapsed_ = 0.0f;
    resting_ = false;
}

void DecorAssetWiggleAnimator::Update() {
    if (!playing_) return;
    const float dt = engine::Time::deltaTime();
    if (resting_) {
        rest_ += dt;
        if (rest_ < TimeDelay) return;
        // The flag was flipped when the last swing ended, so it names the side to swing to next.
        // Play sets it true, the opening swing to the right ends and makes it false, and the next
        // swing goes from right to left. The new swing takes its first step in this same frame.
        if (isLastAngleRight) {
            StartSwing(angleLeft, angleRight, TimeSwing);
        } else {
            StartSwing(angleRight, angleLeft, TimeSwing);
        }
    }
    if (elapsed_ >= t_) {
        // Reached one frame after the final angle was set, since k is clamped to 1 on the step
        // that passes the end.
        isLastAngleRight = !isLastAngleRight;
        resting_ = true;
        rest_ = 0.0f;
        return;
    }
    elapsed_ += dt;
    const float k = t_ > 0.0f ? std::clamp(elapsed_ / t_, 0.0f, 1.0f) : 1.0f;
    SwingNode()->SetLocalEulerAngles({0.0f, 0.0f, a0_ + (a1_ - a0_) * k});
    // Lengthening the swing's time slows its last third.
    if (elapsed_ > t_ * 2.0f / 3.0f && elapsed_ < t_ * 0.75f && t0_ * 1.6f >= t_) {
        // Applied once per Update between two thirds and three quarters of the swing, until t_
        // exceeds 1.6 times the planned time. For a planned 2 seconds this growth stops above 3.2.
        t_ += TimeSlowSpeed * 0.5f;
    }
    // Takes over past three quarters and allows growth until t_ exceeds twice the planned time.
    // The larger divisor takes effect on the next frame: at 1.6 seconds elapsed, going from 2.0 to
    // 2.1 lowers the fraction from 0.8 to about 0.76.
    if (elapsed_ > t_ * 0.75f && t_ <= t0_ * 2.0f) t_ += TimeSlowSpeed * 0.5f;
}

// ---- fog ----

void FogAnimation::OnEnable() {
    for (TimeInfo* info : {&alphaTimeInfo, &scaleTimeInfo}) {
        info->time = 0.0f;
        info->direction = 1.0f;
        // A speed of practically zero would freeze the fog, so it becomes 1.
        if (std::abs(info->speed) < 1e-6f) info->speed = 1.0f;
    }
    if (!sprite) sprite = gameObject()->GetComponent<toolkit::Sprite>();
    // Without a sprite there is nothing to animate, so the component turns itself off.
    if (!sprite) SetEnabled(false);
}

// Moves the time back and forth between 0 and the clip's end. Overshoot is corrected on the next
// call, not at once: for a clip of 1 second with steps of 0.4 the time runs 0, 0.4, 0.8, 1.2, then
// returns from 1 to 0.6, 0.2, -0.2, and restarts from 0 to 0.4.
void FogAnimation::Advance(TimeInfo& info, const vhCustomClip& clip, float dt) {
    if (info.time < 0.0f) {
        info.time = 0.0f;
        info.direction = 1.0f;
    }
    if (clip.IsAnimFinished(info.time)) {
        info.time = clip.MaxAnimTime();
        info.direction = -1.0f;
    }
    info.time += dt * info.speed * info.direction;
}

void FogAnimation::Update() {
    toolkit::Sprite* s = sprite.Get();
    if (s == nullptr) return;
    const float dt = engine::Time::deltaTime();
    // Alpha and scale keep separate clocks, so their clips may differ in length and speed, and
    // either may be absent. Each value is read before its clock advances, so the first frame shows
    // the clip at time 0.
    if (const vhCustomClip* clip = clip_alpha.Get()) {
        SetAlphaOf(s, clip->GetAlphaValue(alphaTimeInfo.time));
        Advance(alphaTimeInfo, *clip, dt);
    }
    if (const vhCustomClip* clip = clip_scale.Get()) {
        s->SetScale(clip->GetScale(scaleTimeInfo.time));
        Advance(scaleTimeInfo, *clip, dt);
    }
}

// ---- small helpers ----

void EnviromentAnimScript::Start() {
    // The sprite to hide sits two levels up; a shorter chain of parents is tolerated.
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    SetRendererOf(grand ? grand->gameObject() : nullptr, false);
    timeDelay = engine::Random::Range(randomNum_min, randomNum_max);
    Invoke(timeDelay, [this] {
        show = true;
        // The sprite is looked up when the delay ends, as it may have gone in the meantime.
        if (toolkit::Sprite* s = spriteRenderer.Get()) s->SetEnabled(true);
    });
}

void SetCanvasSize::Awake() {
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
    Fit();
}

void SetCanvasSize::Update() {
    // Resizes the canvas only when the screen differs from the size last fitted.
    if (static_cast<float>(engine::Screen::width()) != screenWidth_ ||
        static_cast<float>(engine::Screen::height()) != screenHeight_) {
        Fit();
    }
}

void SetCanvasSize::Fit() {
    screenWidth_ = static_cast<float>(engine::Screen::width());
    screenHeight_ = static_cast<float>(engine::Screen::height());
    if (engine::Canvas* c = canvas.Get()) c->SetSize({screenWidth_, screenHeight_});
}

void SetImageAlpha::Awake() {
    if (!image) image = gameObject()->GetComponent<toolkit::Sprite>();
    // Gone at the end of the frame: destroying a component inside its own creation is unsafe.
    if (!image) engine::Destroy(this);
}

void SetImageAlpha::SetAlpha(float alpha) {
    // Looks the sprite up again, so a call made before Awake still works; with no sprite the call
    // does nothing.
    if (!image) image = gameObject()->GetComponent<toolkit::Sprite>();
    SetAlphaOf(image.Get(), alpha);
}

}  // namespace game

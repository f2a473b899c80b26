/*
 * Drives the pre-render of a level's ground as a small state machine. StartCreatingTexture arms
 * it, and LateUpdate waits for the map, sets up a camera aimed at a texture, and one LateUpdate
 * later takes the camera away and stamps the texture with its level. That stamp links the two
 * halves: the quad draws, and the map camera drops the ground layer, only while the stamp matches
 * the player's current level. A failed setup returns to Idle and is not retried until
 * StartCreatingTexture is called again. Two small helpers follow: a lookup of shared animations
 * and a sepia colour filter.
 */
#include "game/presentation/BackgroundPrerender.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/objects/BaseObject.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/presentation/PinchToZoomCamera2D.h"

namespace game {

namespace {

// The quad sits where the tiles lie, behind every map object.
constexpr float kQuadZ = HexGrid::kGroundZ;
constexpr float kCameraDistance = 2000.0f;

engine::Camera* MapCamera() {
    return engine::Camera::main();
}

}  // namespace

// ---- the texture ----

bool BackgroundRenderTexture::Ensure(int w, int h) {
    // A texture of the right size keeps its old level stamp until FinishRender overwrites it. A
    // replacement clears the stamp first, so a freshly made texture cannot pass for a finished
    // one.
    if (backRTexture >= 0 && width == w && height == h) return true;
    if (backRTexture >= 0) engine::Graphics::ReleaseRenderTexture(backRTexture);
    level = 0;
    width = w;
    height = h;
    backRTexture = engine::Graphics::CreateRenderTexture(w, h);
    return backRTexture >= 0;
}

// ---- the render ----

void BackTextureManager::StartCreatingTexture() {
    // Restarts the wait from zero, whatever state the manager was in.
    state_ = State::Waiting;
    waitFrames_ = 0;
}

bool BackTextureManager::LoadLevel(std::string_view json) {
    std::optional<LDLevel> record = ParseLevelRecord(json);
    if (!record) {
        engine::Log::Error("The level's ground is not pre-rendered: the level file does not read");
        return false;
    }
    // Nothing is replaced until the text has parsed, so a failed load leaves the previous record,
    // grid and scenery in place.
    levelData = std::move(*record);
    HexGrid::I()->LoadData(levelData.grid_cells);
    EnvironmentManager::I()->LoadData(levelData.env_objects);
    return true;
}

void BackTextureManager::LateUpdate() {
    switch (state_) {
        case State::Idle:
            return;
        case State::Waiting: {
            // The map's rectangle comes with the level camera, once the level is loaded; two
            // frames more let the new tiles and pieces run their start steps.
            const bool loaded = LevelDataManager::Inited() && LevelDataManager::I()->IsLoaded();
            if (!loaded || engine::FindObjectOfType<BoundingBox2D>() == nullptr) return;
            // Only frames on which the map is ready count. The first makes the counter 1 and
            // returns; the second makes it 2 and begins the render in the same call.
            if (++waitFrames_ < 2) return;
            if (!BeginRender()) state_ = State::Idle;
            return;
        }
        case State::Rendering:
            // The camera was set up in the previous LateUpdate, so it has had one frame's drawing
            // in between. Finishing in the same call as BeginRender would detach it before it
            // drew.
            FinishRender();
            state_ = State::Idle;
            return;
    }
}

// Expects a BoundingBox2D in the scene, which LateUpdate has just checked. On success it moves the
// state to Rendering itself; on false the caller falls back to Idle.
bool BackTextureManager::BeginRender() {
    const BoundingBox2D* box = engine::FindObjectOfType<BoundingBox2D>();
    const Bounds2D& rect = box->BoundingBox();
    size_ = {rect.extents.x * 2.0f, rect.extents.y * 2.0f};
    center_ = rect.center;
    if (size_.x <= 0.0f || size_.y <= 0.0f) return false;
    // Shrinks large maps evenly and never enlarges small ones. A 4096 by 1024 map gets scale 0.5
    // and a 2048 by 512 texture; an 800 by 600 map keeps its size. The lower limit of 1 below
    // keeps a very thin map from rounding to a side of zero.
    const float scale = std::min(1.0f, kMaxTextureSide / std::max(size_.x, size_.y));
    const int w = std::max(1, static_cast<int>(std::lround(size_.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size_.y * scale)));
    BackgroundRenderTexture* texture = BackgroundRenderTexture::I();
    if (!texture->Ensure(w, h)) {
        engine::Log::Error("The level's ground could not be pre-rendered; it is drawn as it is");
        return false;
    }
    // One camera object serves repeated renders, switched off in between; it is made anew only
    // when the reference no longer holds one.
    engine::Camera* camera = backTextureCamera.Get();
    if (camera == nullptr) {
        engine::GameObject* go = engine::GameObject::Create("BackTextureCamera");
        camera = go->AddComponent<engine::Camera>();
        backTextureCamera = camera;
    }
    camera->gameObject()->SetActive(true);
    camera->transform()->SetPosition({center_.x, center_.y, center_.z - kCameraDistance});
    // The orthographic size is half the height of the view. The width follows from the texture's
    // proportions, which match the map's apart from rounding.
    camera->SetOrthographicSize(size_.y * 0.5f);
    camera->SetCullingMask(1 << kBackTextureLayer);
    camera->SetDepth(-100.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Gaps between tiles take the map camera's own background colour, so the quad looks the same
    // there as the directly drawn ground.
    if (engine::Camera* map = MapCamera()) camera->SetBackgroundColor(map->backgroundColor());
    camera->SetTargetTexture(texture->backRTexture, w, h);
    // The level is noted now and stamped on completion, so the stamp names the level that was
    // rendered even if the current level changes in between.
    renderingLevel_ = Player::I().CurrentLevel();
    state_ = State::Rendering;
    return true;
}

void BackTextureManager::FinishRender() {
    engine::Camera* camera = backTextureCamera.Get();
    if (camera == nullptr) return;
    camera->SetTargetTexture(-1, 0, 0);
    camera->gameObject()->SetActive(false);
    BackgroundRenderTexture* texture = BackgroundRenderTexture::I();
    texture->level = renderingLevel_;
    // The quad takes the ground's place: the level's camera stops drawing the still ground.
    engine::GameObject* quad = engine::Find("BackgroundQuad");
    if (quad == nullptr) {
        quad = engine::GameObject::Create("BackgroundQuad");
        quad->AddComponent<RenderBackground>();
    }
    quad->transform()->SetPosition({center_.x, center_.y, kQuadZ});
    quad->GetComponent<RenderBackground>()->size = size_;
}

// ---- the quad ----

bool RenderBackground::Showing() const {
    return BackgroundRenderTexture::I()->Shows(Player::I().CurrentLevel());
}

void RenderBackground::LateUpdate() {
    engine::Camera* map = MapCamera();
    if (map == nullptr) return;
    const int bit = 1 << kBackTextureLayer;
    // Clears the ground layer's bit while the quad shows and sets it otherwise, leaving other
    // layers alone. With a mask of binary 111 and a bit of 010, the result is 101 while showing
    // and 111 when not.
    const int mask = Showing() ? map->cullingMask() & ~bit : map->cullingMask() | bit;
    if (mask != map->cullingMask()) map->SetCullingMask(mask);
}

void RenderBackground::CollectDraw(engine::DrawList& list) {
    if (!Showing()) return;
    engine::DrawItem item;
    item.kind = engine::DrawKind::Sprite;
    item.renderTexture = BackgroundRenderTexture::I()->backRTexture;
    item.position = transform()->position();
    item.size = size;
    item.color = {1.0f, 1.0f, 1.0f, 1.0f};
    list.Add(item);
}

// ---- shared libraries ----

std::shared_ptr<const toolkit::SpriteAnimationLibrary>
AnimationsLibsManager::GetSpriteAnimationForObj(const BaseObject* obj) const {
    // Null is a normal answer, given for a null object and for anything but a water lily.
    if (obj != nullptr && obj->IsWaterlily()) return waterlilySpriteAnimation;
    return nullptr;
}

engine::ColorMatrix SepiaCameraEffect::Sepia() {
    engine::ColorMatrix m;
    // Each row weighs red, green and blue for one output channel. White therefore gives 1.351,
    // 1.203 and 0.937 before any clamping, which is the warm tint.
    const float weights[3][3] = {
        {0.393f, 0.769f, 0.189f}, {0.349f, 0.686f, 0.168f}, {0.272f, 0.534f, 0.131f}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m.m[r][c] = weights[r][c];
    }
    return m;
}

void SepiaCameraEffect::OnEnable() {
    Apply(m_SepiaMaterial);
}

void SepiaCameraEffect::LateUpdate() {
    Apply(m_SepiaMaterial);
}

void SepiaCameraEffect::OnDisable() {
    // Clears only the camera's filter. The material stays in its field, so enabling the component
    // again brings the effect back.
    Apply(std::nullopt);
}

void SepiaCameraEffect::Apply(std::optional<engine::ColorMatrix> filter) {
    if (engine::Camera* camera = gameObject()->GetComponent<engine::Camera>()) {
        camera->SetColorFilter(filter);
    }
}

}  // namespace game

// The level's still ground (its tiles and still scenery, on the back-texture layer) drawn once
// into a texture, which the level then shows as one quad instead of redrawing every tile each
// frame. The texture lives for the whole run and is stamped with the level it shows, so a
// stale or failed render is never shown: the ground is then drawn as it is.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Draw.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "toolkit/SpriteAnimation.h"

namespace game {

class BaseObject;

class BackgroundRenderTexture : public vhGlobalSingletonBehaviour<BackgroundRenderTexture> {
public:
    int backRTexture = -1;
    int width = 0;
    int height = 0;
    // The level the texture shows; 0 while it shows none.
    int level = 0;

    // A texture of that size: the one there is when it has that size, else a new one in its
    // place. False, with the texture gone, when the backend cannot make one.
    bool Ensure(int w, int h);
    bool Shows(int levelNumber) const { return backRTexture >= 0 && level == levelNumber; }
};

// Renders the ground of the current level once, with a camera of its own over the map's
// rectangle.
class BackTextureManager : public vhLocalSingletonBehaviour<BackTextureManager> {
public:
    static constexpr int kMaxTextureSide = 2048;
    engine::Ref<engine::Camera> backTextureCamera;
    LDLevel levelData;

    // Renders once the level's ground is in place and the map's rectangle is known.
    void StartCreatingTexture();
    // The grid and the scenery of a level file, on this scene's managers; false for text that
    // is no level.
    bool LoadLevel(std::string_view json);
    bool Busy() const { return state_ != State::Idle; }

protected:
    void LateUpdate() override;

private:
    enum class State { Idle, Waiting, Rendering };
    bool BeginRender();
    void FinishRender();

    State state_ = State::Idle;
    int waitFrames_ = 0;
    int renderingLevel_ = 0;
    engine::Vector3 center_;
    engine::Vector2 size_;
};

// The quad that shows the pre-rendered ground over the map's rectangle, while the texture shows
// the running level; otherwise nothing, and the ground draws itself.
class RenderBackground : public engine::Renderer {
public:
    engine::Vector2 size;
    void CollectDraw(engine::DrawList& list) override;
    bool Showing() const;

protected:
    // The level's camera draws the still ground itself whenever the texture does not show it.
    void LateUpdate() override;
};

// A filter on its camera: while set, the camera's whole picture is shown through the sepia
// material, an old photograph's brown tones; none, the picture shows as drawn.
class SepiaCameraEffect : public engine::Behaviour {
public:
    std::optional<engine::ColorMatrix> m_SepiaMaterial;
    // The customary sepia weights.
    static engine::ColorMatrix Sepia();

protected:
    void OnEnable() override;
    // Taken up each frame before the camera draws, so a material set or cleared shows at once.
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(std::optional<engine::ColorMatrix> filter);
};

// The shared sprite-animation libraries: the water lily's.
class AnimationsLibsManager : public vhGlobalSingletonBehaviour<AnimationsLibsManager> {
public:
    std::shared_ptr<const toolkit::SpriteAnimationLibrary> waterlilySpriteAnimation;
    std::shared_ptr<const toolkit::SpriteAnimationLibrary> GetSpriteAnimationForObj(
        const BaseObject* obj) const;
};

}  // namespace game

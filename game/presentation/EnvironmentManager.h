// The scenery of a level (trees, rocks, statues, fountains...) placed from the level file, each
// piece a sprite named after its kind, some with an animated companion started after a random
// delay; and the level's background picture, horizon band and ambient particles by chapter.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/Types.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace game {

// The layer of the still ground that the pre-render draws once: tiles, scenery, companions.
inline constexpr int kBackTextureLayer = 8;
inline constexpr int kLiveLayer = 0;

class BaseEnvObject : public engine::Behaviour {
public:
    std::shared_ptr<const toolkit::SpriteCollection> objectsEnvAtlas;
    engine::Ref<toolkit::Sprite> spriteEnvObject;

    int ObjectID() const { return objectID; }
    void SetObjectID(int value) { objectID = value; }
    EnvironmentType ObjectType() const { return objectType; }
    void SetObjectType(EnvironmentType value) { objectType = value; }

    virtual void Init(EnvironmentType objType);
    // The kind's name without "Env_" (its number when it has no name).
    static std::string GetSpriteName(EnvironmentType objType);

    int objectID = 0;
    EnvironmentType objectType = EnvironmentType::Env_None;
};

class AnimatedEnvObject : public BaseEnvObject {
public:
    engine::Ref<engine::GameObject> goWithAnim;

    void Init(EnvironmentType objType) override;
    void PlayAfterDelay();
};

class EnvironmentManager : public vhLocalSingletonBehaviour<EnvironmentManager> {
public:
    // The template of one scenery piece (it carries an AnimatedEnvObject); empty makes none.
    std::string envObjectTemplate;
    std::vector<engine::Ref<BaseEnvObject>> objectsList;
    // Templates of the animated companions, matched by name: the piece's sprite name followed
    // by "_Animated".
    std::vector<std::string> AnimatedEnvironmentObjects;

    void LoadData(const std::vector<LDEnvObject>& env_objects);
    void ClearAll();
};

// The level's ground picture, horizon band and particle pack by the current level's chapter.
class Background : public engine::Behaviour {
public:
    std::shared_ptr<const toolkit::SpriteCollection> backAtlas;
    engine::Ref<toolkit::Sprite> backSprite;
    std::vector<engine::Ref<toolkit::Sprite>> topImageSprite;
    engine::Ref<engine::GameObject> m_ParticlesPack02;
    engine::Ref<engine::GameObject> m_ParticlesPack03;
    engine::Ref<engine::GameObject> m_ParticlesPack04;

    struct Band {
        const char* ground;
        const char* horizon;
        int pack;  // 0 none, else 2, 3 or 4
    };
    static Band BandOf(int level);

protected:
    void Start() override;
};

}  // namespace game

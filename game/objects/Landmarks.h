// Scenery buildings that start broken and are put right by a build job (the barn by two): the
// lantern, castle, beehive, statue, standing stones, tower, wharf, fish net, magic lamp and barn,
// and the holiday decorations; and the guardians that leave when their landmark is restored
// (the bees of a hive, the ifrit of a lamp, the geese of a barn), paired by additionalInfo_2.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/objects/BaseMapObject.h"

namespace toolkit {
class Sprite;
class SpriteAnimator;
}  // namespace toolkit

namespace game {

// The glow of a lit lantern, pumpkin or fir: its alpha rises by half the frame time each frame
// until it is 1, falls back to 0 and rises again, for as long as the object exists. Engine time,
// so it glows on through a pause.
engine::Routine ShineCycle(engine::Ref<toolkit::Sprite> glow);
// Shows the glow at alpha 0 and starts its cycle on the owner.
void StartShining(engine::Behaviour& owner, const engine::Ref<toolkit::Sprite>& glow);

class Lantern : public BaseBuilding {
public:
    bool isDestroyed = false;  // additionalInfo_1 is 1 at load
    float effTimeOff = 0.5f;
    bool isEffectPlaying = false;
    engine::Ref<toolkit::Sprite> shinwSprite;

    void Init(ObjectType objType) override;
    virtual void Restore();
    void HandleOnFinishEffect() { isEffectPlaying = false; }
};

// The landmarks restored once, with their isRestore flag.
class Landmark : public BaseBuilding {
public:
    bool isRestore = false;

    virtual void Restore() { isRestore = true; }

protected:
    // The broken or restored look n: additionalInfo_2 put into the name.
    std::string Numbered(const std::string& prefix, const std::string& suffix = "") const;
};

class Castle : public Landmark {
public:
    engine::Ref<engine::GameObject> m_Particles;

    void Init(ObjectType objType) override;
    void Restore() override;

private:
    engine::Routine Pulse();
};

class Beehives : public Landmark {
public:
    engine::Ref<engine::GameObject> bees;  // the swarm about the restored hive

    void Init(ObjectType objType) override;
    void Restore() override;
    void ShowBees();
};

// A guardian: the swarm, the ifrit and the geese share the parts they show and hide.
class Guardian : public BaseMapObject {
public:
    engine::Ref<engine::GameObject> bees;
    engine::Ref<engine::GameObject> beesParticles;

    // The guardian leaves: a puff of magic where it stood, and its particles stop.
    void HideBees();
};

class Bees : public Guardian {
public:
    void Init(ObjectType objType) override;
};

class Statue : public Landmark {
public:
    engine::Ref<engine::GameObject> signal;

    void Init(ObjectType objType) override;
    void Restore() override;
};

class Stoneheadge : public Landmark {
public:
    engine::Ref<engine::GameObject> sparkleParticles;

    void Init(ObjectType objType) override;
    void Restore() override;
};

class Tower : public Landmark {
public:
    engine::Ref<engine::GameObject> signal;

    void Init(ObjectType objType) override;
    void Restore() override;
};

// A landmark with a broken and a restored sprite and nothing else.
class PlainLandmark : public Landmark {
public:
    void Init(ObjectType objType) override;
    void Restore() override;

protected:
    virtual const char* BrokenLook() const = 0;
    virtual const char* RestoredLook() const = 0;
};

class Wharf : public PlainLandmark {
protected:
    const char* BrokenLook() const override { return "port_broken"; }
    const char* RestoredLook() const override { return "port"; }
};

class FishNet : public PlainLandmark {
protected:
    const char* BrokenLook() const override { return "fish_net_broken"; }
    const char* RestoredLook() const override { return "fish_net"; }
};

class HolidayTable : public Landmark {
public:
    void Init(ObjectType objType) override;
    void Restore() override;
};

class HolidayScene : public Landmark {
public:
    std::vector<engine::Ref<engine::GameObject>> lights;

    void Init(ObjectType objType) override;
    void Restore() override;
};

class Barn : public Landmark {
public:
    enum class State { destroyed = 0, mid = 1, full = 2 };

    State state = State::destroyed;
    engine::Ref<engine::GameObject> bees;
    // Index 0 shows while the barn is half rebuilt, index 1 while it is destroyed.
    std::vector<engine::Ref<engine::GameObject>> effects;

    void Init(ObjectType objType) override;
    void SetState(State newState);
    void Restore() override;
};

class MagicLamp : public Landmark {
public:
    engine::Ref<engine::GameObject> bees;
    engine::Ref<engine::GameObject> effect;  // shown when restored

    void Init(ObjectType objType) override;
    void Restore() override;
};

// The ifrit and the geese idle with a clip by their pair number.
class IdleGuardian : public Guardian {
public:
    engine::Ref<toolkit::SpriteAnimator> animator;
    double yawn_time = 0.0;
    double yawn_condtion = 0.0;
    double yawn_plus = 0.0;
    float yawn_delay = 0.0f;

protected:
    // Plays the clip for pair numbers 1 to 3, else the animator's default clip.
    void PlayIdle(const std::string& side);
};

class Ifrit : public IdleGuardian {
public:
    void Init(ObjectType objType) override;
    void HideIfrit();
};

class Geese : public IdleGuardian {
public:
    void Init(ObjectType objType) override;
    void Hide();
};

// A test object that only selects itself when tapped.
class TestClickIcon : public BaseMapObject {
public:
    void HandleOnClick();
};

}  // namespace game

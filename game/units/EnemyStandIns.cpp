// The least form of the gremlin.
#include "game/units/EnemyStandIns.h"

#include "game/objects/Obstacle.h"
#include "game/units/Fireman.h"

namespace game {

void Gremlin::PrepareForFireman() {
    isWaitingForFireman = true;
    isRunPaused = true;
    PlayAnimation(ActionType::Act_None, "Idle");
}

// Sets the same wait as PrepareForFireman, so it also stops a gremlin that was not told to wait
// before. With a null fireman only the honk and the turn toward him are left out.
void Gremlin::FiremanReached(Fireman* fireman) {
    isWaitingForFireman = true;
    isRunPaused = true;
    PlayAnimation(ActionType::Act_None, "Idle");
    if (fireman) fireman->OnGremlinReached(this);
    DisableTaps(*this);
    if (fireman) LookAt(fireman->transform()->position());
}

void Gremlin::RunToSpawnPoint() {
    DeInit(true, 2.0f);
    gameObject()->SetActive(false);
}

}  // namespace game

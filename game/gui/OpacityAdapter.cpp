/*
 * Gathers the sprites and texts of an object once, then overwrites their alpha with one shared
 * value. Children added after Awake are not picked up, and an alpha set on a single sprite lasts
 * only until the next Apply.
 */
#include "game/gui/OpacityAdapter.h"

namespace game {

void OpacityAdapter::Awake() {
    for (toolkit::Sprite* s : GetComponentsInChildren<toolkit::Sprite>(true)) sprites.push_back(s);
    for (toolkit::TextMesh* t : GetComponentsInChildren<toolkit::TextMesh>(true)) {
        texts.push_back(t);
    }
}

void OpacityAdapter::Apply() {
    for (const engine::Ref<toolkit::Sprite>& ref : sprites) {
        // A child destroyed since the gathering is skipped.
        if (toolkit::Sprite* s = ref.Get()) {
            engine::Color c = s->color();
            c.a = opacity.a;
            s->SetColor(c);
        }
    }
    for (const engine::Ref<toolkit::TextMesh>& ref : texts) {
        if (toolkit::TextMesh* t = ref.Get()) {
            engine::Color c = t->color();
            c.a = opacity.a;
            t->SetColor(c);
        }
    }
}

}  // namespace game

// Small helpers the staged objects share for the parts their templates give them.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/data/LocalizationManager.h"
#include "game/presentation/AudioManager.h"
#include "toolkit/TextMesh.h"

namespace game::parts {

// Shows or hides a part; a part the template lacks is left alone.
inline void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(active);
}

// The localised text of the key on a label.
inline void SetText(const engine::Ref<toolkit::TextMesh>& label, const char* key) {
    if (toolkit::TextMesh* text = label.Get()) {
        text->SetText(LocalizationManager::GetLocalizedString(key));
        text->Commit();
    }
}

inline void PlaySound(AudioClipId id) {
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(id, 0.0f);
}

}  // namespace game::parts

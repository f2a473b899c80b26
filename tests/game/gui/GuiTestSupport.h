// Shared pieces of the window and widget tests: an engine stepping 0.1 s frames with a camera that
// maps a world unit to a pixel, windows that write their notifications to a journal, and clips
// made in code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/gui/vhCustomClip.h"
#include "game/gui/vhWindowCustomClip.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace guitest {

using Journal = std::vector<std::string>;

// Writes "name:startShow", "name:finishShow", "name:startHide", "name:finishHide".
class ProbeWindow : public game::vhWindowCustomClip {
public:
    Journal* journal = nullptr;

protected:
    void OnStartShow() override {
        vhWindowCustomClip::OnStartShow();
        Note("startShow");
    }
    void OnFinishShow() override {
        vhWindowCustomClip::OnFinishShow();
        Note("finishShow");
    }
    void OnStartHide() override {
        vhWindowCustomClip::OnStartHide();
        Note("startHide");
    }
    void OnFinishHide() override {
        vhWindowCustomClip::OnFinishHide();
        Note("finishHide");
    }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(gameObject()->name() + ":" + what);
    }
};

// A clip that slides in y from `fromY` to 0 over `seconds`, linearly.
inline game::vhCustomClip* AddSlideClip(engine::GameObject* go, float seconds, float fromY = 100) {
    auto* clip = go->AddComponent<game::vhCustomClip>();
    const float slope = seconds > 0 ? -fromY / seconds : 0;
    clip->SetPositionY(
        game::AnimationCurve({{0, fromY, slope, slope}, {seconds, 0, slope, slope}}));
    return clip;
}

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        toolkit::SpriteCollection::ClearCache();
        // 1024 x 768 pixels over 768 units: a unit is a pixel, the origin at the centre.
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({0, 0, -1000});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(384);
    }
    ~GuiTest() override { toolkit::SpriteCollection::ClearCache(); }

    // A window placed inactive, as scenes place them; with clipSeconds above 0 all eight clip
    // slots hold a slide of that length.
    ProbeWindow* AddWindow(const std::string& name, float clipSeconds = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* wnd = go->AddComponent<ProbeWindow>();
        wnd->journal = &journal;
        if (clipSeconds > 0) {
            for (auto* slot :
                 {&wnd->animShowClip, &wnd->animHideClip, &wnd->animShowReverseClip,
                  &wnd->animHideReverseClip, &wnd->altAnimShowClip, &wnd->altAnimHideClip,
                  &wnd->altAnimShowReverseClip, &wnd->altAnimHideReverseClip}) {
                *slot = AddSlideClip(go, clipSeconds);
            }
        }
        return wnd;
    }

    // A manager over the windows, set up before it is created, as a scene would.
    game::vhWindowManager* MakeManager(
        const std::vector<game::vhWindow*>& windows,
        const std::function<void(game::vhWindowManager&)>& setup = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Windows");
        go->SetActive(false);
        auto* manager = go->AddComponent<game::vhWindowManager>();
        for (game::vhWindow* w : windows) manager->windows.push_back(w);
        if (setup) setup(*manager);
        go->SetActive(true);
        return manager;
    }

    // An inactive black shadow with a sprite at alpha 0.
    engine::GameObject* MakeShadow() {
        engine::GameObject* go = engine::GameObject::Create("Shadow");
        auto* sprite = go->AddComponent<toolkit::Sprite>();
        sprite->SetSprite("shadow");
        sprite->SetColor({0, 0, 0, 0});
        go->SetActive(false);
        return go;
    }

    Journal Take() {
        Journal out = std::move(journal);
        journal.clear();
        return out;
    }

    // Steps until the condition holds; the frames it took, or -1 after `limit` frames.
    int StepUntil(const std::function<bool()>& done, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            app.Step();
            if (done()) return i;
        }
        return -1;
    }

    engine::HeadlessEngine app{0.1};
    engine::Camera* camera = nullptr;
    Journal journal;
};

}  // namespace guitest

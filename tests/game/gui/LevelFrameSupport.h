// The level scene with its frame, headless: a data folder made for the test (a small level with a
// house and a wood pile, the action table of the fixtures, the shipped window clips and strings),
// and taps on the interface's buttons through the touch path, as a player's finger makes them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/FinishPanel.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/PausePanel.h"
#include "game/gui/StartPanel.h"
#include "game/gui/TimerPanel.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"

namespace frametest {

// The level scene through its frame.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        engine::SceneManager::Register("Loader", [] {});
        game::AnalyticsEvents::ResetRecord();
        game::AnalyticsManager::ResetRecord();
    }

    bool LoadLevel(int number, const LevelSpec& spec = {}) {
        data.WriteLevel(number, spec);
        // The frame's own tests play without the first levels' tutorials in the way.
        game::Player::I().SelectedPlayerData().tutorialEnabled = tutorialOn;
        return h.Load(number);
    }

    game::vhWindowManager& Windows() { return *game::GameGUIManager::I()->windowManager; }
    template <class W = game::vhWindow>
    W* Window(const char* name) {
        return dynamic_cast<W*>(Windows().FindWindow(name));
    }
    bool Shown(const char* name) {
        const game::vhWindow* w = Windows().FindWindow(name);
        for (const auto& r : Windows().showedWndList) {
            if (r == w) return true;
        }
        return false;
    }
    bool WaitShown(const char* name, double seconds = 5) {
        return h.StepUntil([&] { return Shown(name); }, seconds);
    }

    // A tap on an interface object by its path ("StartPanel/ButtonOk"), through the interface
    // camera and the touch path, and the frame after it, in which the window manager carries out
    // what the tap asked for. False when the object is missing or inactive.
    bool TapButton(const std::string& path) {
        engine::GameObject* go = engine::Find("GUI/" + path);
        engine::GameObject* cameraObject = engine::Find("GUI Camera");
        if (!go || !cameraObject) return false;
        const auto* camera = cameraObject->GetComponent<engine::Camera>();
        const engine::Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
        h.Engine().Tap({screen.x, screen.y});
        h.Step();
        return true;
    }

    // Taps through the level's story dialog, line by line, once it has opened; false when it
    // never closed.
    bool PassStory(double seconds = 5) {
        h.StepUntil(
            [&] { return game::DialogsManager::I()->DialogIsActive() || Shown("StartMessage"); },
            seconds);
        for (int taps = 0; game::DialogsManager::I()->DialogIsActive(); ++taps) {
            if (taps > 40) return false;
            h.Engine().Tap(ScreenCenter());
            h.Step();
        }
        return h.StepUntil([] { return !game::DialogsManager::DialogActive; }, seconds);
    }
    engine::Vector2 ScreenCenter() const {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }

    float Scale() { return game::AppTimer::I()->gameTimeScale(); }
    game::Player& player() { return game::Player::I(); }
    game::TimerPanel& Timer() { return *game::TimerPanel::I(); }

    bool tutorialOn = false;
    // Keeps the timer's many progress lines off the console.
    engine::LogCapture log;
    FrameData data;
    testsupport::LevelHarness h{data.path()};
};

}  // namespace frametest

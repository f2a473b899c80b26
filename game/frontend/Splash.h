// The splash scene: makes sure a profile exists, shows the edition images of portal builds,
// then the pictures listed in "Splash/splashes.txt", each fading in, staying and fading out, and
// goes on to the main menu.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "toolkit/Sprite.h"

namespace game {

struct Splash {
    std::string pic;
    int time = 0;
    int clickable = 0;
};

struct SplashesList {
    std::vector<Splash> splashes;

    // The list file's text; entries that are not objects with a string "pic" are skipped, and
    // text that is not a list gives none, each with a message in the log.
    static SplashesList Parse(std::string_view text);
};

// What both managers share: showing one picture after another on imageRender.
class SplashShow : public engine::Behaviour {
public:
    static constexpr float kScreenWidth = 1366.0f;
    static constexpr float kScreenHeight = 768.0f;

    engine::Ref<toolkit::Sprite> imageRender;
    SplashesList splashesList;
    int index = 0;
    std::string filePath;
    float alpha = 1.0f;
    bool isCanClick = false;

    // A tap skips the picture while it may: loaded, not fading out, and clickable.
    void OnPointer_Down();

protected:
    // The picture of the entry, or null when it does not read (it is then skipped).
    virtual std::string PathOf(const Splash& entry) const = 0;
    // What follows the last picture.
    virtual void Finish() = 0;

    engine::Routine ShowFrom();
    engine::Routine HideThenGoOn();

private:
    void ApplyAlpha();
    bool ShowPicture(const std::string& path);
};

class AdditionalSplashManager : public vhLocalSingletonBehaviour<AdditionalSplashManager> {
public:
    bool isFinished = false;
    engine::Ref<SplashShow> show;

protected:
    void Start() override;

private:
    engine::Routine Run();
};

class EditionSplashShow : public SplashShow {
protected:
    std::string PathOf(const Splash& entry) const override { return entry.pic; }
    void Finish() override;
    friend class AdditionalSplashManager;
};

class SplashManager : public SplashShow {
public:
    static constexpr const char* kListFile = "Splash/splashes.txt";
    // How long the splash waits for the project settings before it goes on without them.
    static constexpr float kSettingsWait = 5.0f;

    // The first start's profile, with its settings in the save file at once.
    static void EnsurePlayer();

protected:
    void Start() override;
    std::string PathOf(const Splash& entry) const override { return "Splash/" + entry.pic; }
    void Finish() override;

private:
    engine::Routine Run();
};

}  // namespace game

/*
 * Plays the start-up pictures and then opens the main menu. SplashManager makes sure a profile
 * exists, reads the packaged list, and waits for the project settings and for the edition images
 * before it shows its own pictures. Both sets run through SplashShow, where ShowFrom fades a
 * picture in and holds it, and HideThenGoOn fades it out, moves the index on and calls ShowFrom
 * again until the list ends. Finish is where the two differ: one marks the edition images as done,
 * the other loads the next scene.
 */
#include "game/frontend/Splash.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/ImageFile.h"

namespace game {

namespace {
constexpr float kEditionTime = 4.0f;
// A picture stays no longer than this, whatever the list says.
constexpr int kMaxTime = 60;
}  // namespace

SplashesList SplashesList::Parse(std::string_view text) {
    SplashesList list;
    // With exceptions switched off, bad text comes back as a discarded value, which the next test
    // turns into an empty list.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("splashes") ||
        !root["splashes"].is_array()) {
        engine::Log::Error(std::string("The splash list ") + SplashManager::kListFile +
                           " is not an object with a \"splashes\" list; no splash pictures");
        return list;
    }
    for (const nlohmann::json& e : root["splashes"]) {
        if (!e.is_object() || !e.contains("pic") || !e["pic"].is_string()) {
            engine::Log::Error("A splash entry without a picture name is skipped");
            continue;
        }
        Splash s;
        s.pic = e["pic"].get<std::string>();
        // A time of 90 becomes 60 and -5 becomes 0; a missing time or one like 2.5 is no integer
        // and leaves the default.
        if (e.contains("time") && e["time"].is_number_integer())
            s.time = std::clamp(e["time"].get<int>(), 0, kMaxTime);
        if (e.contains("clickable") && e["clickable"].is_number_integer())
            s.clickable = e["clickable"].get<int>();
        list.splashes.push_back(std::move(s));
    }
    return list;
}

// ---- one picture after another ----

void SplashShow::ApplyAlpha() {
    if (toolkit::Sprite* image = imageRender.Get()) image->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

bool SplashShow::ShowPicture(const std::string& path) {
    toolkit::Sprite* image = imageRender.Get();
    auto picture = ImageFile::AsCollection(path, "splash");
    if (image == nullptr || !picture) return false;
    const toolkit::SpriteDefinition* def = picture->GetSprite(0);
    image->SetSprite(picture, "splash");
    // The whole picture on the screen, as large as fits.
    const float fit = std::min(kScreenWidth / def->size.x, kScreenHeight / def->size.y);
    image->SetScale({fit, fit, 1.0f});
    return true;
}

engine::Routine SplashShow::ShowFrom() {
    // The loop goes round only for pictures that cannot be shown; one that was shown leaves by the
    // break and goes on through HideThenGoOn.
    while (true) {
        isCanClick = false;
        alpha = 0.0f;
        ApplyAlpha();
        if (index < 0 || index >= static_cast<int>(splashesList.splashes.size())) {
            Finish();
            co_return;
        }
        // A copy, so the hold time below does not depend on the list staying unchanged across the
        // waits.
        const Splash entry = splashesList.splashes[static_cast<std::size_t>(index)];
        filePath = PathOf(entry);
        // A picture that does not read is left out; the others still show.
        if (!ShowPicture(filePath)) {
            ++index;
            continue;
        }
        isCanClick = true;
        while (alpha < 1.0f) {
            // Alpha grows by the frame's seconds, so the fade takes about one second at any frame
            // rate; the min ends it at exactly 1.
            alpha = std::min(1.0f, alpha + engine::Time::deltaTime());
            ApplyAlpha();
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(static_cast<float>(entry.time));
        break;
    }
    co_await HideThenGoOn();
}

engine::Routine SplashShow::HideThenGoOn() {
    isCanClick = false;
    while (alpha > 0.0f) {
        alpha = std::max(0.0f, alpha - engine::Time::deltaTime());
        ApplyAlpha();
        co_await engine::NextFrame();
    }
    ++index;
    co_await ShowFrom();
}

void SplashShow::OnPointer_Down() {
    if (index < 0 || index >= static_cast<int>(splashesList.splashes.size())) return;
    if (!isCanClick || splashesList.splashes[static_cast<std::size_t>(index)].clickable <= 0)
        return;
    isCanClick = false;
    // The running ShowFrom has to stop first, or it would go on raising alpha and later hide the
    // picture itself, moving the index a second time. The hide starts from the alpha reached: a
    // tap at 0.4 fades out in about 0.4 seconds.
    StopAllRoutines();
    StartRoutine(HideThenGoOn());
}

// ---- the edition images ----

void AdditionalSplashManager::Start() {
    StartRoutine(Run());
}

engine::Routine AdditionalSplashManager::Run() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    ProjectSettings* settings = ProjectSettings::I();
    const bool mobile = platform == engine::RuntimePlatform::Android ||
                        platform == engine::RuntimePlatform::IPhonePlayer;
    if (mobile ||
        !(settings->isQuorvel_build || settings->isDaskin_build || settings->isPlinor_build)) {
        // SplashManager waits for this flag without a time limit, so a way out of this routine
        // that starts no show must set it.
        isFinished = true;
        co_return;
    }
    const bool mac = platform == engine::RuntimePlatform::OSXPlayer;
    const std::string up = mac ? "../../" : "../";
    SplashesList list;
    // With the first and the third flag set, the third call throws the first one's two pictures
    // away and leaves one.
    const auto collect = [&](std::initializer_list<const char*> files) {
        // Each set flag starts a list of its own, so the last one's images are shown.
        list = SplashesList();
        for (const char* f : files) {
            const std::string path = up + f;
            int w = 0, h = 0;
            std::string problem;
            if (ImageFile::ReadSize(engine::Paths::FindData(path), w, h, problem)) {
                list.splashes.push_back({path, static_cast<int>(kEditionTime), 1});
            } else {
                engine::Log::Warning("The edition picture is left out: " + problem);
            }
        }
    };
    if (settings->isQuorvel_build) collect({"fsdata/splash2.jpg", "fsdata/splash1.jpg"});
    if (settings->isDaskin_build) collect({"logo/daskin1024.jpg"});
    if (settings->isPlinor_build) collect({"logo/plinor1024.jpg"});
    EditionSplashShow* edition = dynamic_cast<EditionSplashShow*>(show.Get());
    if (list.splashes.empty() || edition == nullptr) {
        isFinished = true;
        co_return;
    }
    edition->splashesList = std::move(list);
    edition->index = 0;
    // Started on the show itself, so that a tap, which stops the show's routines, reaches it. This
    // routine does not wait for it; the show's Finish sets isFinished.
    edition->StartRoutine(edition->ShowFrom());
}

void EditionSplashShow::Finish() {
    if (AdditionalSplashManager::Inited()) AdditionalSplashManager::I()->isFinished = true;
}

// ---- the packaged list ----

void SplashManager::EnsurePlayer() {
    Player& player = Player::I();
    // A selected profile means this is not a first start, and its settings are left alone.
    if (!player.SelectedId().empty()) return;
    engine::Log::Message("PLAYER CREATED");
    player.AddPlayer("Player");
    player.SetSoundVolume(100);
    player.SetMusicVolume(100);
    player.SetDialogEnabled(true);
    player.SetTutorialEnabled(true);
    player.SelectPlayer("Player");
    // The settings belong in the save at once, not with whatever saves next.
    player.Save();
}

void SplashManager::Start() {
    StartRoutine(Run());
}

engine::Routine SplashManager::Run() {
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_StartGame());
    EnsurePlayer();
    LocalizationManager::GetLocalizedString("");
    if (const auto text = engine::Files::ReadAll(engine::Paths::FindData(kListFile));
        text && !text->empty()) {
        splashesList = SplashesList::Parse(*text);
    } else {
        engine::Log::Warning(std::string("No splash list at ") + kListFile);
    }
    ProjectSettings* settings = ProjectSettings::I();
    const float giveUp = engine::Time::realtimeSinceStartup() + kSettingsWait;
    while (!settings->isInit) {
        // The wait is bounded by kSettingsWait, so settings that never become ready delay the
        // start but do not block it.
        if (engine::Time::realtimeSinceStartup() > giveUp) {
            engine::Log::Warning("The project settings are not ready; the splash goes on");
            break;
        }
        co_await engine::NextFrame();
    }
    // Looked up only now, after the waits; a scene without the edition manager goes straight on.
    AdditionalSplashManager* edition = AdditionalSplashManager::I();
    while (edition != nullptr && !edition->isFinished) co_await engine::NextFrame();
    if (edition != nullptr) edition->gameObject()->SetActive(false);
    index = 0;
    // An empty list, such as Parse gives for a bad file, takes ShowFrom directly to Finish, so the
    // main menu still opens.
    co_await ShowFrom();
}

void SplashManager::Finish() {
    engine::SceneManager::LoadScene("MainMenu");
}

}  // namespace game

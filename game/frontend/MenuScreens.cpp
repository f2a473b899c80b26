#include "game/frontend/MenuScreens.h"

#include "engine/GameObject.h"
#include "game/frontend/AnalyticsManager.h"

namespace game::menu {

void Show(vhWindowManager* windows, const char* window) {
    if (windows != nullptr) windows->ShowWnd(window, true, false, true);
}

void OpenTrophies(vhWindowManager* windows) {
    Show(windows, "AchievementsPanel");
    AnalyticsManager::TrophyPanelOpened();
}

void OpenArtefacts(vhWindowManager* windows) {
    Show(windows, "ArtefactsPanel");
}

void OpenSettings(vhWindowManager* windows) {
    Show(windows, "SettingsPanel");
    AnalyticsManager::SettingsPanelOpened();
}

void SetShade(toolkit::Sprite* shade, float alpha) {
    if (shade != nullptr) shade->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void StartFade(toolkit::Sprite* shade, vhClipAnimation* bar, float alpha, const char* clip) {
    SetShade(shade, alpha);
    if (shade != nullptr) shade->gameObject()->SetActive(true);
    if (bar != nullptr) bar->Play(clip);
}

}  // namespace game::menu

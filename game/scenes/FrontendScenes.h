// The scenes around the levels: "Splash", "Loader", "MainMenu", "MetaMap" and the comics'
// scenes, registered by name.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kSplashSceneName = "Splash";
inline constexpr std::string_view kLoaderSceneName = "Loader";
inline constexpr std::string_view kMainMenuSceneName = "MainMenu";
inline constexpr std::string_view kMetaMapSceneName = "MetaMap";
inline constexpr std::string_view kCollectionSceneName = "Collection";

// Registers every scene of this file; safe to call again.
void RegisterFrontendScenes();

// What each builder lays out in the active scene.
void BuildSplashScene();
void BuildLoaderScene();
void BuildMainMenuScene();
void BuildMetaMapScene();
void BuildCollectionScene();
// The comic scene "Comics0<comic>", comic 1 to 7.
void BuildComicsScene(int comic);

// What a comic holds: its panels, each panel's picture in the "comics" art and its caption's key.
int ComicsPanelCount(int comic);
std::string ComicsPanelName(int comic, int panel);
std::string ComicsCaptionKey(int comic, int panel);

}  // namespace game

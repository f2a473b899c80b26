// Shared by the player-state tests and the save benchmark: a save in which every field holds a
// value of its own.
#pragma once

#include <string>

#include "game/data/GameData.h"

namespace player_test {

// A profile whose every field differs from a new profile's and from the other profiles'.
inline game::PlayerData FullProfile(int seed) {
    game::PlayerData p;
    int n = seed * 1000;
    // Seed 1 counts from 1001 and seed 2 from 2001, so the plain numbers tell which profile they
    // came from. Fields with a small range take a remainder: 1001 % 4 gives one star for the first
    // level of seed 1.
    auto next = [&n] { return ++n; };
    p.tutorialEnabled = seed % 2 == 0;
    p.dialogEnabled = seed % 2 == 1;
    // The remainder keeps both levels within 1 to 59. Seed 1 gives current level 2 and highest
    // level 8.
    p.currentLevel = 1 + seed % 59;
    p.maxAvailableLevel = 1 + (seed * 7) % 59;
    for (int& v : p.levelStars) v = next() % 4;
    for (int& v : p.achievements) v = next() % 2;
    for (int& v : p.comicsShowed) v = next() % 2;
    for (int& v : p.collectionitemUnlock) v = next();
    for (int& v : p.inventoryitemUnlock) v = next();
    for (int& v : p.inventoryitemOrder) v = next();
    for (int& v : p.maxComplexityStarslevels) v = next() % 2;
    for (int& v : p.artefacts) v = next();
    // The single counters are listed by hand. A new int field has to be added here, or it keeps
    // its default value.
    for (int* v : {&p.humoristFullCount,   &p.workerFullCount,          &p.healerFullCount,
                   &p.gardentreeFullCount, &p.repairbuildingFullCount,  &p.trollFullCount,
                   &p.gremlinFullCount,    &p.wizardFullCount,          &p.chestProductOpen,
                   &p.bridgeRestore,       &p.amountResourcesСollected, &p.crashbuildenabled,
                   &p.diseaseEnabled,      &p.resource1_level,          &p.resource2_level,
                   &p.resource3_level,     &p.resource4_level,          &p.resource1_value,
                   &p.resource2_value,     &p.resource3_value,          &p.resource4_value,
                   &p.artefactEnabled}) {
        *v = next();
    }
    p.complexity = seed % 3;
    float f = static_cast<float>(seed) + 0.25f;
    // Seed 1 starts at 1.25, so the first field gets 2.75 and the next 4.25. Steps in quarters are
    // exact in a float.
    for (float* v : {&p.crash_minTime, &p.crash_maxTime, &p.disease_minTime, &p.disease_maxTime,
                     &p.startArtefact_Time, &p.showArtefact_Time}) {
        *v = (f += 1.5f);
    }
    return p;
}

inline game::GameData FullGameData(int profiles) {
    game::GameData d;
    d.musicVolume = 42;
    d.soundVolume = 0;
    d.fullscreen = false;
    d.systemCursor = true;
    d.isBannerEnabled = false;
    d.RatePanelState = 3;
    d.LevelsCountToShowRatePanel = 2;
    for (int i = 0; i < profiles; ++i) {
        // The first name has letters outside ASCII; the others run from "Player 2" upwards.
        d.ids.Add(i == 0 ? "Jérôme" : "Player " + std::to_string(i + 1), FullProfile(i + 1));
    }
    // "Player 2" exists only when there are at least two profiles.
    d.selectedId = profiles > 1 ? "Player 2" : "";
    return d;
}

}  // namespace player_test

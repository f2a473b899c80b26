// Everything the game's design names as a class, an enumeration or a scene exists in the code,
// so nothing named goes missing silently. The names live in named_in_code.txt beside this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/GameScene.h"

namespace {

namespace fs = std::filesystem;

struct Named {
    std::string kind;
    std::string name;
};

// Each entry is a kind and a name separated by white space, such as "scene Title". A file that
// cannot be opened yields an empty list, which the test must catch itself.
std::vector<Named> ReadList() {
    std::vector<Named> list;
    std::ifstream in(fs::path(GAME_SOURCE_DIR) / "tests" / "game" / "named_in_code.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Named n;
        words >> n.kind >> n.name;
        list.push_back(n);
    }
    return list;
}

// Every name a class, struct, enumeration or alias is defined under in the game's sources.
std::set<std::string> DefinedTypes() {
    // "enum class" has to come before plain "enum" among the alternatives, or "enum class Color"
    // would yield the name "class". The pattern is static so that it is compiled once.
    static const std::regex definition(
        R"(\b(?:class|struct|enum\s+class|enum)\s+([A-Za-z_]\w*)|\busing\s+([A-Za-z_]\w*)\s*=)");
    std::set<std::string> names;
    for (const char* folder : {"app", "engine", "formats", "game", "toolkit", "tween"}) {
        const fs::path root = fs::path(GAME_SOURCE_DIR) / folder;
        // Throws if the folder does not exist, so a renamed source folder fails the test instead
        // of being passed over.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            for (std::sregex_iterator m(text.begin(), text.end(), definition), end; m != end; ++m) {
                // Group 1 holds the name of a class, struct or enumeration, group 2 that of an
                // alias; a match fills just one of them.
                names.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
            }
        }
    }
    return names;
}

TEST(NamedInCode, EveryNamedClassEnumerationAndSceneExists) {
    const std::vector<Named> list = ReadList();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(list.empty()) << "the list of names is missing";
    const std::set<std::string> types = DefinedTypes();
    // Scenes are looked up in the registry, so both calls must come before the loop.
    game::RegisterFrontendScenes();
    game::RegisterGameScene();
    std::string missing;
    for (const Named& n : list) {
        bool found = false;
        if (n.kind == "type") {
            found = types.contains(n.name);
        } else if (n.kind == "scene") {
            found = engine::SceneManager::IsRegistered(n.name);
        } else {
            ADD_FAILURE() << "unknown kind \"" << n.kind << "\" for " << n.name;
            continue;
        }
        // Names are gathered so that one failure shows them all, for example " type:Door
        // scene:Title".
        if (!found) missing += " " + n.kind + ":" + n.name;
    }
    EXPECT_EQ(missing, "");
}

}  // namespace

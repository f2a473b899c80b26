// Sprite collections: the text format, lookups by name and id, and loading from the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "toolkit/SpriteCollection.h"

namespace {

using toolkit::SpriteCollection;
namespace fs = std::filesystem;

// Feeds collection text to the parser and checks the pages, sprites and errors that come out, then
// loads collections by name from temporary folders. The parser tests work on strings alone and
// capture the log to count complaints. The folder tests share process-wide state, the path
// overrides and the collection cache, which their fixture sets up before a test and puts back
// after it.
constexpr const char* kCollection =
    "# two pages\n"
    "units_per_pixel 0.5\n"
    "placeholder 40 20\n"
    "texture Sprites/a_0.png 200 100\n"
    "sprite house 0 0 100 50\n"
    "sprite panel 100 0 40 40 pivot 0 1 border 4 6 8 10\n"
    "texture Sprites/a_1.png 100 100\r\n"
    "sprite tree 50 50 50 50\r\n";

TEST(SpriteCollectionTest, ParsesPagesSpritesPivotsAndBorders) {
    engine::LogCapture log;
    // The last two lines of the text end in a carriage return and a newline. The empty log and the
    // lookup of "tree" below show that the return doesn't end up in a number or a name.
    const auto c = SpriteCollection::Parse("a", kCollection);
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(c->Count(), 3);
    EXPECT_EQ(c->textures(), (std::vector<std::string>{"Sprites/a_0.png", "Sprites/a_1.png"}));
    EXPECT_EQ(c->placeholderSize(), (engine::Vector2{40.0f, 20.0f}));

    const auto* house = c->GetSprite(c->GetSpriteIdByName("house"));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->texture, 0);
    // The rectangle is in parts of the page: 100 of 200 pixels across and 50 of 100 down give 0.5
    // each.
    EXPECT_EQ(house->uv, (engine::Rect{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(house->size, (engine::Vector2{50.0f, 25.0f}));  // half a unit per pixel
    // The house line names no pivot, so it gets the centre.
    EXPECT_EQ(house->pivot, (engine::Vector2{0.5f, 0.5f}));

    const auto* panel = c->GetSprite(c->GetSpriteIdByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pivot, (engine::Vector2{0.0f, 1.0f}));
    // Borders are written left, right, top, bottom in pixels and scaled like the size: 4, 6, 8, 10
    // at 0.5 units per pixel become 2, 3, 4, 5.
    EXPECT_FLOAT_EQ(panel->borderLeft, 2.0f);
    EXPECT_FLOAT_EQ(panel->borderRight, 3.0f);
    EXPECT_FLOAT_EQ(panel->borderTop, 4.0f);
    EXPECT_FLOAT_EQ(panel->borderBottom, 5.0f);

    const auto* tree = c->GetSprite(c->GetSpriteIdByName("tree"));
    ASSERT_NE(tree, nullptr);
    // A sprite belongs to the nearest texture line above it, so the order of lines in the text
    // matters.
    EXPECT_EQ(tree->texture, 1);
    EXPECT_EQ(c->TexturePath(tree->texture), "Sprites/a_1.png");
    EXPECT_EQ(tree->uv, (engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(SpriteCollectionTest, MissingNamesAndIdsGiveMinusOneAndNull) {
    const auto c = SpriteCollection::Parse("a", kCollection);
    EXPECT_EQ(c->GetSpriteIdByName("castle"), -1);
    EXPECT_EQ(c->GetSpriteIdByName(""), -1);
    EXPECT_EQ(c->GetSpriteIdByName("House"), -1);  // names are case-sensitive
    EXPECT_EQ(c->GetSprite(-1), nullptr);
    // Three sprites have the ids 0 to 2, which makes 3 the first id past the end.
    EXPECT_EQ(c->GetSprite(3), nullptr);
    EXPECT_EQ(c->TexturePath(7), "");
}

TEST(SpriteCollectionTest, BadLinesAreLoggedAndSkippedTheRestStays) {
    const char* bad[] = {
        "sprite negative -1 0 10 10",  // before the page's left edge
        "texture Sprites/x.png 0 64",  // empty page
        "bogus line",                  // unknown keyword
        "units_per_pixel -1",
        "placeholder 10",
        "sprite outside 60 0 10 10",  // past the page's right edge
        "sprite wide 0 0 0 10",       // no width
        "sprite nan 0 0 ten 10",
        "sprite pivot 0 0 10 10 pivot 0.5",        // pivot with one number
        "sprite border 0 0 10 10 border 6 6 0 0",  // borders wider than the sprite
        "sprite extra 0 0 10 10 shadow",
    };
    // Each bad line is put third, between good lines, so the test sees both the reported line
    // number and whether parsing goes on after it.
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // A new capture for each round keeps the counts of earlier bad lines out of this one.
        engine::LogCapture log;
        const std::string text = std::string("texture Sprites/ok.png 64 64\nsprite ok 0 0 8 8\n") +
                                 line + "\nsprite after 8 0 8 8\n";
        const auto c = SpriteCollection::Parse("bad", text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "line 3"), 1);
        EXPECT_GE(c->GetSpriteIdByName("ok"), 0);
        // A bad page leaves the sprites after it without one; every other bad line is skipped.
        const bool badPage = std::string(line).rfind("texture", 0) == 0;
        EXPECT_EQ(c->GetSpriteIdByName("after") >= 0, !badPage);
    }
}

TEST(SpriteCollectionTest, ASecondSpriteOfTheSameNameIsRefused) {
    engine::LogCapture log;
    const auto c =
        SpriteCollection::Parse("dup", "texture p.png 64 64\nsprite a 0 0 8 8\nsprite a 8 0 8 8\n");
    EXPECT_EQ(c->Count(), 1);
    // The first definition stays: the refused second one would start at 8 / 64 = 0.125.
    EXPECT_EQ(c->GetSprite(c->GetSpriteIdByName("a"))->uv.x, 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "twice"), 1);
}

class CollectionFolderTest : public ::testing::Test {
protected:
    CollectionFolderTest() {
        // The test seed and the fixture's address go into the name, to keep folders of different
        // runs and tests apart.
        root = fs::temp_directory_path() /
               ("toolkit_collections_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(root / "data" / "Sprites");
        fs::create_directories(root / "made" / "Sprites");
        engine::Paths::SetDataFolder(root / "data");
        engine::Paths::SetGeneratedDataFolder(root / "made");
        // The cache outlives a test, so without this a collection loaded earlier could answer in
        // place of the files written here.
        SpriteCollection::ClearCache();
    }
    ~CollectionFolderTest() override {
        // The overrides and the cache must not reach the next test, as both would refer to a
        // folder that is about to go.
        engine::Paths::ResetOverrides();
        SpriteCollection::ClearCache();
        std::error_code ec;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        fs::remove_all(root, ec);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a test calls Load.
    void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    fs::path root;
};

TEST_F(CollectionFolderTest, LoadsFromTheDataFolderThenTheGeneratedOneAndKeepsIt) {
    Write(root / "made" / "Sprites" / "objects.txt", "texture o.png 8 8\nsprite made 0 0 8 8\n");
    Write(root / "made" / "Sprites" / "icons.txt", "texture i.png 8 8\nsprite made 0 0 8 8\n");
    Write(root / "data" / "Sprites" / "icons.txt", "texture i.png 8 8\nsprite packaged 0 0 8 8\n");
    const auto objects = SpriteCollection::Load("objects");
    EXPECT_GE(objects->GetSpriteIdByName("made"), 0);
    // Packaged art wins over generated art of the same name.
    const auto icons = SpriteCollection::Load("icons");
    EXPECT_GE(icons->GetSpriteIdByName("packaged"), 0);
    // The packaged file replaces the generated one as a whole; the two are not merged.
    EXPECT_EQ(icons->GetSpriteIdByName("made"), -1);
    // The same pointer comes back, so everyone who loads a name shares one collection.
    EXPECT_EQ(SpriteCollection::Load("icons"), icons);  // read once
}

TEST_F(CollectionFolderTest, AMissingCollectionIsLoggedOnceAndComesBackEmpty) {
    engine::LogCapture log;
    const auto missing = SpriteCollection::Load("nowhere");
    // A missing collection is an empty object rather than null, so callers can look names up in it
    // without a check.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_EQ(missing->GetSpriteIdByName("anything"), -1);
    // The second load logs nothing new, which means that the empty result is kept as well.
    SpriteCollection::Load("nowhere");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"nowhere\" not found"), 1);
}

TEST_F(CollectionFolderTest, RegisteredCollectionsAreFoundWithoutFiles) {
    auto c = std::make_shared<SpriteCollection>("code");
    c->AddTexture("p.png");
    toolkit::SpriteDefinition d;
    d.name = "a";
    c->AddSprite(d);
    SpriteCollection::Register(c);
    // Neither folder holds a file for "code", so the pointer can only come from the registration.
    EXPECT_EQ(SpriteCollection::Load("code"), c);
}

}  // namespace

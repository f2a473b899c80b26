// Text meshes: the inline colour codes, layout by the backend's metrics, and what is drawn.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/TextMesh.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using toolkit::Anchor;
using toolkit::TextMesh;
using toolkittest::ExpectNear;

// The colour the parser gives to text that no code precedes. The cases compare it exactly, alpha
// included.
constexpr Color kWhite{1, 1, 1, 1};

// Runs one table of inputs through the parser with a shared palette, checking how many runs come
// out and the text and colour of each.
TEST(InlineStylingTest, CodesCutTheTextIntoColouredRuns) {
    std::array<Color, 10> palette{};
    // Entry 3 alone is set. The "^0" case below expects opaque white from an entry left as built,
    // so it also depends on what a default Color holds.
    palette[3] = {0, 0, 1, 1};
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> runs;
    };
    // After "^c" come four hex digits for red, green, blue and alpha, each divided by 15: "620F"
    // gives 6/15, 2/15, 0 and 15/15. A code is taken whole or not at all, so in "^c62 x" the space
    // in third place leaves the whole text as it is. A code with no text after it yields no run.
    const Case cases[] = {
        {"plain", {{"plain", kWhite}}},
        // The goal in one colour, its amount in another, as the level's task list writes them.
        {"^c620FBuild a house^c00DF (3)",
         {{"Build a house", {6 / 15.0f, 2 / 15.0f, 0, 1}}, {" (3)", {0, 0, 13 / 15.0f, 1}}}},
        {"a^cf00fb", {{"a", kWhite}, {"b", {1, 0, 0, 1}}}},  // lower-case digits too
        {"^3blue^0white", {{"blue", {0, 0, 1, 1}}, {"white", {1, 1, 1, 1}}}},
        // Carets that start no code stay in the text.
        {"^c62 x", {{"^c62 x", kWhite}}},
        {"5^x^", {{"5^x^", kWhite}}},
        {"^cGGGGz", {{"^cGGGGz", kWhite}}},
        {"^cF00F", {}},
    };
    for (const Case& c : cases) {
        // The cases share the same assertions, so the trace tells which input a failure belongs
        // to.
        SCOPED_TRACE(c.text);
        const auto runs = toolkit::ParseInlineStyling(c.text, palette);
        // An ASSERT, because the loop below indexes both lists by the parser's count; a longer
        // result would read past the expected runs.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            // Compared without tolerance, which is why the table writes its colours as divisions
            // by 15.0f and not as rounded decimals.
            EXPECT_EQ(runs[i].color, c.runs[i].second);
        }
    }
}

TEST(InlineStylingTest, LineBreaksKeepTheColourAndEmptyLinesCount) {
    const std::array<Color, 10> palette{};
    // Two breaks in a row give three runs: "a", an empty one for the blank line, and "b".
    // lineBreak marks a run that starts a new line, so it is false for the first. The red set
    // before the breaks still holds for "b".
    const auto runs = toolkit::ParseInlineStyling("^cF00Fa\n\nb", palette);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].lineBreak);
    EXPECT_EQ(runs[1].text, "");
    EXPECT_TRUE(runs[1].lineBreak);
    EXPECT_EQ(runs[2].text, "b");
    EXPECT_TRUE(runs[2].lineBreak);
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
    // Stripping drops both forms of code, "^cF00F" and "^2", and leaves the line breaks.
    EXPECT_EQ(toolkit::StripInlineStyling("^cF00Fa\n\n^2b"), "a\n\nb");
    // Styling off: the codes are plain text.
    EXPECT_EQ(toolkit::ParseInlineStyling("^cF00Fa", palette, false)[0].text, "^cF00Fa");
}

class TextMeshTest : public toolkittest::ToolkitTest {
protected:
    // Builds a label that is left where it was created, so bounds and run centres can be read as
    // offsets from the anchor point. At ten units a character the expected numbers can be worked
    // out by hand.
    TextMesh* Make(const std::string& text, Anchor anchor = Anchor::MiddleCenter) {
        GameObject* go = GameObject::Create("label");
        TextMesh* t = go->AddComponent<TextMesh>();
        t->SetFontSize(20.0f);  // headless metrics: 10 units a character, 20 a line
        t->SetAnchor(anchor);
        t->SetText(text);
        return t;
    }
};

TEST_F(TextMeshTest, AnchorsPlaceTheBlockAndAlignItsLines) {
    struct Case {
        Anchor anchor;
        Vector3 centre;
        float secondLineCentreX;  // "ab" under "abcd"
    };
    // "abcd" over "ab" makes a block 40 wide and 40 high. Upper left hangs it right of and below
    // the origin, centre (20, -20), and "ab", 20 wide, starts at x 0 and so centres at 10. Lower
    // right mirrors this: "ab" ends at x 0 and centres at -10.
    const Case cases[] = {
        {Anchor::MiddleCenter, {0, 0, 0}, 0},
        {Anchor::UpperLeft, {20, -20, 0}, 10},
        {Anchor::LowerRight, {-20, 20, 0}, -10},
        {Anchor::MiddleLeft, {20, 0, 0}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextMesh* t = Make("abcd\nab", c.anchor);
        const engine::Bounds b = t->GetBounds();
        ExpectNear(b.center, c.centre);
        ExpectNear(b.extents, {20, 20, 0});
        ASSERT_EQ(t->Runs().size(), 2u);
        EXPECT_NEAR(t->Runs()[1].centre.x, c.secondLineCentreX, 1e-3f);
        // With two lines of 20, the second line's middle lies 10 below the middle of the block,
        // whatever the anchor.
        EXPECT_NEAR(t->Runs()[1].centre.y, c.centre.y - 10.0f, 1e-3f);
        // Removes the label at once, so the next case does not add a second one to the scene.
        engine::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TextMeshTest, EachColouredRunIsDrawnWithTheMeshColourOverIt) {
    // Anchored at its lower left on (100, 50), the 20-unit run "ab" centres at x 110 and the
    // 30-unit run "cde", starting at 120, centres at 135. Both centre half a line up, at y 60.
    TextMesh* t = Make("^cF00Fab^c0F0Fcde", Anchor::LowerLeft);
    t->transform()->SetPosition({100, 50, 2});
    t->SetColor({1, 1, 1, 0.5f});  // a window fading out fades every colour
    // Drawn() steps a frame first, so the position and colour set above are in the list it
    // returns.
    const auto& list = Drawn();
    ASSERT_EQ(list.items.size(), 2u);
    const engine::DrawItem& red = list.items[0];
    EXPECT_EQ(red.kind, engine::DrawKind::Text);
    EXPECT_EQ(red.text, "ab");
    EXPECT_EQ(red.font, TextMesh::kDefaultFont);
    // The mesh's white leaves the run's red alone, while its alpha of 0.5 brings the run's 1 down
    // to 0.5.
    EXPECT_EQ(red.color, (Color{1, 0, 0, 0.5f}));
    ExpectNear(red.position, {110, 60, 2});
    ExpectNear(red.size, {20, 20});
    EXPECT_FLOAT_EQ(red.fontSize, 20.0f);
    const engine::DrawItem& green = list.items[1];
    EXPECT_EQ(green.text, "cde");
    EXPECT_EQ(green.color, (Color{0, 1, 0, 0.5f}));
    ExpectNear(green.position, {135, 60, 2});
}

TEST_F(TextMeshTest, TheScaleSizesTheTextAndItsBounds) {
    TextMesh* t = Make("abcd");
    t->SetScale({0.5f, 0.5f, 0.0f});  // z 0, as the collection menu sets it
    // Unscaled, "abcd" is 40 by 20; halved it is 20 by 10, and extents are half of that again.
    ExpectNear(t->GetBounds().extents, {10, 5, 0});
    const auto& item = Drawn().items[0];
    EXPECT_FLOAT_EQ(item.fontSize, 10.0f);
    ExpectNear(item.size, {20, 10});
    // Estimated bounds measure another text with the same settings and change nothing.
    ExpectNear(t->GetEstimatedBounds("abcdefgh").extents, {20, 5, 0});
    // The estimate for the longer text must not leak into the mesh: both the text and the bounds
    // are read again after it.
    EXPECT_EQ(t->text(), "abcd");
    ExpectNear(t->GetBounds().extents, {10, 5, 0});
}

TEST_F(TextMeshTest, WrapsAtSpacesAndCutsAtMaxChars) {
    TextMesh* t = Make("one two three", Anchor::UpperLeft);
    t->SetWordWrapWidth(75.0f);  // "one two" is 70 units
    std::vector<std::string> lines;
    for (const auto& r : t->Runs()) lines.push_back(r.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three"}));
    ExpectNear(t->GetBounds().extents, {35, 20, 0});

    // Zero turns wrapping off and is not a width that nothing fits: the five characters kept below
    // stay in one run although they contain a space.
    t->SetWordWrapWidth(0.0f);
    t->SetMaxChars(5);
    ASSERT_EQ(t->Runs().size(), 1u);
    EXPECT_EQ(t->Runs()[0].text, "one t");
    // Codes are not characters, and a cut never splits a letter.
    t->SetText("^cF00Fé^c0F0Fàbcdef");
    // The limit of five still holds, but the colour change splits the text into runs, so they are
    // joined before comparing. The two accented letters take two bytes each in UTF-8, so five
    // letters here are seven bytes.
    std::string shown;
    for (const auto& r : t->Runs()) shown += r.text;
    EXPECT_EQ(shown, "éàbcd");
}

TEST_F(TextMeshTest, AnEmptyTextDrawsNothingAndHasNoWidth) {
    // An empty text adds no draw item. The width alone is checked, so nothing is promised here
    // about the height.
    TextMesh* t = Make("");
    EXPECT_TRUE(Drawn().items.empty());
    EXPECT_FLOAT_EQ(t->GetBounds().extents.x, 0.0f);
    t->SetText("x");
    // There is a text to draw by now, so the empty list comes from the switch.
    t->SetEnabled(false);
    EXPECT_TRUE(Drawn().items.empty());
}

}  // namespace

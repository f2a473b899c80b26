// The interface widgets: the filled bar, one alpha for a whole window, the four-faced button and
// the label that fits its width.
#include <gtest/gtest.h>

#include <algorithm>

#include "GuiTestSupport.h"
#include "engine/Collider2D.h"
#include "game/gui/FilledSprite.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/TextFit.h"
#include "game/gui/TrancateLabel.h"
#include "game/gui/WindowsSetTitle.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::SpriteButton;
using game::TrancateLabel;
using State = game::SpriteButton::eButtonState;
using Style = game::TrancateLabel::TrancateStyle;

// Shared fixture for the widget tests. It registers a one-sprite collection whose "bar" is 100 by
// 20 units, so expected edges and widths can be worked out by hand, and it offers a way to step a
// frame and look at what was drawn.
class WidgetTest : public guitest::GuiTest {
protected:
    WidgetTest() {
        bars = std::make_shared<toolkit::SpriteCollection>("bars");
        bars->AddTexture("Sprites/bars.png");
        toolkit::SpriteDefinition d;
        d.name = "bar";
        // The region is 100 by 20 taken as fractions of 256. The fill test depends on this: half
        // of the bar must end at u = 50/256.
        d.uv = {0, 0, 100.0f / 256, 20.0f / 256};
        d.size = {100, 20};
        bars->AddSprite(d);
        toolkit::SpriteCollection::Register(bars);
    }
    // Steps one frame first, so the list reflects changes made since the last one. The result is a
    // reference to the backend's list, so read what you need from it before stepping again.
    const engine::DrawList& Drawn() {
        app.Step();
        return app.backend.lastDrawList();
    }
    std::shared_ptr<toolkit::SpriteCollection> bars;
};

// ---- FilledSprite ----

TEST_F(WidgetTest, AFilledSpriteShowsTheFractionOfItsFieldsOnceBuilt) {
    using Dir = game::FilledSprite::FillDirection;
    struct Case {
        const char* name;
        Dir direction;
        bool inverted;
        // Edges are measured from the bar's centre. The whole bar spans -50 to 50 across and -10
        // to 10 up, so a fill of 0.5 puts one edge at 0.
        float xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {"left half", Dir::Horizontal, false, -50, 0, -10, 10},
        {"right half", Dir::Horizontal, true, 0, 50, -10, 10},
        {"bottom half", Dir::Vertical, false, -50, 50, -10, 0},
        {"top half", Dir::Vertical, true, -50, 50, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Bar");
        auto* bar = go->AddComponent<game::FilledSprite>();
        bar->SetSprite(bars, "bar");
        bar->fillDirection = c.direction;
        bar->isFillInverted = c.inverted;
        bar->fillValue = 0.5f;
        const engine::DrawList& before = Drawn();
        ASSERT_EQ(before.items.size(), 1u);
        // The fill fields are already set to one half here, yet the full width of 100 is still
        // drawn.
        EXPECT_FLOAT_EQ(before.items[0].size.x, 100.0f);  // fields wait for Build
        bar->Build();
        const engine::DrawList& list = Drawn();
        ASSERT_EQ(list.items.size(), 1u);
        const engine::DrawItem& item = list.items[0];
        ASSERT_EQ(item.vertices.size(), 4u);
        // Each minimum starts far above and each maximum far below any real corner, so the first
        // vertex replaces them all. The u maximum can start at 0 because the region begins there.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, u1 = 0;
        for (const engine::DrawVertex& v : item.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
            u1 = std::max(u1, v.uv.x);
        }
        EXPECT_FLOAT_EQ(x0, c.xMin);
        EXPECT_FLOAT_EQ(x1, c.xMax);
        EXPECT_FLOAT_EQ(y0, c.yMin);
        EXPECT_FLOAT_EQ(y1, c.yMax);
        // The picture is cut, not squeezed: the left half samples the left half of the page.
        if (c.direction == Dir::Horizontal && !c.inverted) {
            // Squeezing the whole picture into half the width would leave the largest u at
            // 100/256.
            EXPECT_NEAR(u1, 50.0f / 256, 1e-5f);
        }
        // The bar must be gone before the next case, or the next frame would draw two items and
        // the size check of 1 would fail.
        engine::DestroyImmediate(go);
    }
}

TEST_F(WidgetTest, AFilledSpriteGivenAnIdOutsideItsCollectionShowsItsFirstPicture) {
    GameObject* go = GameObject::Create("Bar");
    // While the object is inactive the bad id can be seen as -1. Activating it is what turns that
    // into the first sprite, so the order of these steps is the test itself.
    go->SetActive(false);
    auto* bar = go->AddComponent<game::FilledSprite>();
    // The collection holds one sprite, so 0 is the sole valid id and 7 lies outside it.
    bar->SetSprite(bars, 7);
    EXPECT_EQ(bar->spriteId(), -1);
    go->SetActive(true);
    EXPECT_EQ(bar->spriteId(), 0);
}

// ---- OpacityAdapter ----

TEST_F(WidgetTest, AnOpacityAdapterHoldsEverySpriteAndTextBelowItAtItsAlpha) {
    GameObject* root = GameObject::Create("Window");
    auto* own = root->AddComponent<toolkit::Sprite>();
    own->SetColor({1, 0, 0, 1});
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    // The child is inactive, which shows that the adapter also gathers components the scene is not
    // currently showing.
    hidden->SetActive(false);
    auto* text = hidden->AddComponent<toolkit::TextMesh>();
    text->SetColor({0, 1, 0, 0.5f});
    GameObject* grandchild = GameObject::Create("Deep");
    grandchild->transform()->SetParent(hidden->transform());
    auto* deep = grandchild->AddComponent<toolkit::Sprite>();

    // Switching the root off lets the opacity be set before the adapter is enabled. Activation
    // then applies an alpha of 0 at once, without a frame in between.
    root->SetActive(false);
    auto* adapter = root->AddComponent<game::OpacityAdapter>();
    adapter->opacity = {1, 1, 1, 0};
    root->SetActive(true);
    // The two sprites are the root's own and the one two levels down, below the inactive child.
    // The adapter therefore searches its own object and the full depth under it.
    EXPECT_EQ(adapter->sprites.size(), 2u);
    EXPECT_EQ(adapter->texts.size(), 1u);
    EXPECT_EQ(own->color(), (engine::Color{1, 0, 0, 0}));  // applied when enabled
    // Whatever alpha they are given elsewhere, the next frame puts them back.
    deep->SetColor({0, 0, 1, 1});
    text->SetColor({0, 1, 0, 1});
    app.Step();
    // The blue stays as it was set and just the alpha returns to 0, so the adapter overrides alpha
    // without losing a colour given by other code.
    EXPECT_EQ(deep->color(), (engine::Color{0, 0, 1, 0}));
    EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 0}));
}

// ---- SpriteButton ----

class SpriteButtonTest : public WidgetTest {
protected:
    // A 100 x 100 button at the centre of the screen, its faces on child objects.
    SpriteButton* MakeButton(bool withDisabledFace = true) {
        GameObject* go = GameObject::Create("Button");
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        item = go->AddComponent<toolkit::TouchItem>();
        item->OnClick.Add([this] { ++clicks; });
        auto* button = go->AddComponent<SpriteButton>();
        const auto face = [go](const char* name) {
            GameObject* f = GameObject::Create(name);
            f->transform()->SetParent(go->transform());
            return f->AddComponent<toolkit::Sprite>();
        };
        button->buttonSpriteNormal = face("normal");
        button->buttonSpriteHover = face("hover");
        button->buttonSpritePressed = face("pressed");
        if (withDisabledFace) button->buttonSpriteDisabled = face("disabled");
        go->SetActive(true);
        return button;
    }
    // Which faces draw, by name, in the order the faces were made.
    std::string Faces(SpriteButton* b) {
        std::string out;
        for (auto* face : {b->buttonSpriteNormal.Get(), b->buttonSpriteHover.Get(),
                           b->buttonSpritePressed.Get(), b->buttonSpriteDisabled.Get()}) {
            if (face && face->enabled())
                out += (out.empty() ? "" : ",") + face->gameObject()->name();
        }
        return out;
    }
    const Vector2 centre{512, 384};
    toolkit::TouchItem* item = nullptr;
    int clicks = 0;
};

TEST_F(SpriteButtonTest, TheFaceFollowsTheTouchesAPlayerMakes) {
    SpriteButton* b = MakeButton();
    EXPECT_EQ(Faces(b), "normal");
    // Moving the pointer without pressing is enough for the hover face. The new state is read
    // after a step, once the frame has handled the input.
    app.backend.MovePointer(centre);
    app.Step();
    EXPECT_EQ(b->ButtonState(), State::kHoverOver);
    EXPECT_EQ(Faces(b), "hover");
    app.backend.TouchDown(centre);
    app.Step();
    EXPECT_EQ(Faces(b), "pressed");
    app.backend.TouchUp(centre);
    app.Step();
    // The pointer is still over the button, but a release goes back to the normal face and not to
    // hover.
    EXPECT_EQ(Faces(b), "normal");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpriteButtonTest, DisabledItShowsOnlyItsDisabledFaceAndIgnoresTouches) {
    SpriteButton* b = MakeButton();
    b->SetButtonState(State::kDisabled);
    EXPECT_EQ(Faces(b), "disabled");
    // Disabling the button also switches off its touch item, which is why the tap below adds no
    // click.
    EXPECT_FALSE(item->enabled());
    app.backend.Tap(centre);
    app.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->ButtonState(), State::kDisabled);

    // Returning to normal must switch the touch item back on as well, since the next tap is
    // expected to count.
    b->SetButtonState(State::kNormal);
    EXPECT_EQ(Faces(b), "normal");
    app.backend.Tap(centre);
    app.Step(2);
    EXPECT_EQ(clicks, 1);

    SpriteButton* bare = MakeButton(false);
    bare->SetButtonState(State::kDisabled);
    // With no disabled face assigned, nothing is shown. The button does not fall back to its
    // normal face.
    EXPECT_EQ(Faces(bare), "");
}

// ---- TrancateLabel ----

class TrancateLabelTest : public WidgetTest {
protected:
    // Headless text: each character is 16 units wide at scale 1 (half the 32-unit font size).
    TrancateLabel* MakeLabel(float maxSizeX, float minScale, Style style) {
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        mesh = go->AddComponent<toolkit::TextMesh>();
        auto* label = go->AddComponent<TrancateLabel>();
        label->label = mesh;
        label->maxSizeX = maxSizeX;
        label->minTextScale = minScale;
        label->trancateStyle = style;
        go->SetActive(true);
        return label;
    }
    toolkit::TextMesh* mesh = nullptr;
};

TEST_F(TrancateLabelTest, ShrinksFirstThenCutsToFit) {
    struct Case {
        const char* name;
        float maxSizeX, minScale;
        std::string shown;
        float scale;
    };
    // The 11 letters need 176 units at scale 1. For 150, shrinking to 150/176, about 0.85, is
    // enough. For 160, one cut leaves 10 characters, exactly 160. For 120 at the 0.9 limit a
    // character takes 14.4 units, so 8 of them, 115.2 units, fit and 9 do not.
    const Case cases[] = {
        {"fits as it is", 176, 0.5f, "abcdefghijk", 1},
        {"fits after shrinking", 150, 0.5f, "abcdefghijk", 0.85f},
        {"one cut", 160, 1, "abcdefg...", 1},
        {"two cuts", 150, 1, "abcdef...", 1},
        {"shrunk to the limit, then cut", 120, 0.9f, "abcde...", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrancateLabel* label = MakeLabel(c.maxSizeX, c.minScale, Style::kTrancateRight);
        label->SetText("abcdefghijk");
        EXPECT_EQ(mesh->text(), c.shown);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_NEAR(label->scale().x, c.scale, 0.006f);
        // Extents are half sizes, hence the doubling. The small allowance covers float rounding
        // when the text fills its width exactly.
        EXPECT_LE(label->Bounds().extents.x * 2, c.maxSizeX + 1e-3f);
    }
}

TEST_F(TrancateLabelTest, WithoutAStyleTheTextIsShownWhole) {
    // The limit of 10 is far below the text's width, and a minimum scale of 0.5 would permit
    // shrinking. With no style, neither the cut nor the shrink takes place.
    TrancateLabel* label = MakeLabel(10, 0.5f, Style::kNone);
    label->SetText("far too long for ten units");
    EXPECT_EQ(mesh->text(), "far too long for ten units");
    EXPECT_EQ(mesh->scale().x, 1.0f);
}

TEST_F(TrancateLabelTest, AnEnabledLabelFitsTheTextItHoldsToItsPanel) {
    GameObject* go = GameObject::Create("Label");
    go->SetActive(false);
    mesh = go->AddComponent<toolkit::TextMesh>();
    // The text goes straight into the mesh, not through the label's SetText, so fitting it has to
    // come from enabling the label.
    mesh->SetText("abcdefghijk");
    auto* panel = GameObject::Create("Panel")->AddComponent<toolkit::Sprite>();
    panel->SetSprite(bars, "bar");  // 100 wide
    auto* label = go->AddComponent<TrancateLabel>();
    label->label = mesh;
    label->parentLayout = panel;
    label->trancateStyle = Style::kTrancateLeft;
    go->SetActive(true);
    // The width comes from the panel's 100 units less a margin of 0.1. Six characters at 16 units
    // take 96 and fit.
    EXPECT_FLOAT_EQ(label->maxSizeX, 99.9f);
    EXPECT_EQ(mesh->text(), "...ijk");  // 7 characters would need 112 units
}

TEST(TrancateCut, EachStyleCutsItsOwnEnd) {
    struct Case {
        Style style;
        std::string text, once, twice;
    };
    // A right or left cut drops four characters and adds three dots, so the text gets one shorter.
    // Repeating it takes the old dots away with one more letter: "g..." goes from "abcdefg..." and
    // new dots follow "abcdef". In the centre, the first cut drops "defg" and puts the dots one
    // letter before the gap; the second drops "b...chi", leaving "a" and "jk".
    const Case cases[] = {
        {Style::kTrancateRight, "abcdefghijk", "abcdefg...", "abcdef..."},
        {Style::kTrancateLeft, "abcdefghijk", "...efghijk", "...fghijk"},
        {Style::kTrancateCenter, "abcdefghijk", "ab...chijk", "...ajk"},
        {Style::kNone, "abcdefghijk", "abcdefghijk", "abcdefghijk"},
        // Characters, not bytes: a Cyrillic letter is never split.
        {Style::kTrancateRight, "абвгдежзийк", "абвгдеж...", "абвгде..."},
        // Too short to cut in the middle: the cut clamps to the start.
        {Style::kTrancateCenter, "abcd", "...", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string once = TrancateLabel::Cut(c.text, c.style);
        EXPECT_EQ(once, c.once);
        // The second cut works on the result of the first, as when a label is still too wide after
        // one cut. Dots must not pile up.
        EXPECT_EQ(TrancateLabel::Cut(once, c.style), c.twice);
    }
}

TEST(WindowsSetTitle, CarriesTheTitleKey) {
    // There is no fixture here, so the test starts its own engine before it creates an object.
    engine::HeadlessEngine app;
    auto* title = GameObject::Create("Title")->AddComponent<game::WindowsSetTitle>();
    EXPECT_EQ(title->m_LocalizationKey, "windowname_txt_se");
}

// ---- FitText ----

TEST_F(WidgetTest, AFittedTextBreaksIntoLinesThenShrinksThenIsCutToItsRoom) {
    struct Case {
        const char* name;
        std::string text;
        float width, height;
        bool whole;  // the text is shown in full
    };
    const std::string words = "one two three four five six seven eight nine ten";
    const Case cases[] = {
        {"fits as it is", "short", 400, 40, true},
        {"breaks into lines", words, 300, 200, true},
        {"breaks and shrinks", words, 200, 40, true},
        {"shrunk to its least and cut", words + " " + words + " " + words, 100, 20, false},
    };
    for (const Case& c : cases) {
        auto* text = GameObject::Create(c.name)->AddComponent<toolkit::TextMesh>();
        text->SetFontSize(20);
        text->SetText(c.text);
        game::FitText(*text, c.width, c.height);
        const engine::Vector3 size = text->GetBounds().size();
        EXPECT_LE(size.x, c.width + 0.01f) << c.name;
        EXPECT_LE(size.y, c.height + 0.01f) << c.name;
        // Line breaks and shrinking must leave the stored text unchanged. Only a cut may alter it,
        // so comparing strings tells the two outcomes apart.
        EXPECT_EQ(text->text() == c.text, c.whole) << c.name;
        if (!c.whole) {
            // The subtraction needs at least three characters. With fewer, the unsigned position
            // would wrap round and substr would throw.
            EXPECT_EQ(text->text().substr(text->text().size() - 3), "...") << c.name;
        }
    }
}

// A fitter refits its label whenever some code gives it another text.
TEST_F(WidgetTest, AFitterKeepsANewTextInsideItsRoom) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<toolkit::TextMesh>();
    text->SetFontSize(20);
    auto* fit = go->AddComponent<game::TextFitter>();
    fit->label = text;
    fit->maxWidth = 120;
    fit->maxHeight = 24;
    // The text is changed on the mesh itself, with no call to the fitter. The step that follows
    // gives the fitter its chance to notice and refit it.
    text->SetText("a rather long label for a small button");
    app.Step();
    EXPECT_LE(text->GetBounds().size().x, 120.01f);
    EXPECT_LE(text->GetBounds().size().y, 24.01f);
}

}  // namespace

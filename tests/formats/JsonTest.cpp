/*
 * Fills C++ structs from JSON text and checks the values, the kept defaults and the error
 * messages. JsonRecord specialisations pair key names with members, while JsonConstructed
 * describes a type that must be built from all its arguments at once. These specialisations have
 * to be declared before FillFromJson is first used with the types, so they stand between the
 * structs and the tests. Tests of valid text go through Fill; those that expect a refusal call
 * FillFromJson themselves to see its result and error.
 */
#include "formats/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Has no default constructor, so it cannot be made first and filled afterwards; its arguments are
// gathered before it is built.
struct Vec2 {
    Vec2(float x, float y) : x(x), y(y) {}
    float x, y;
};

// The default id is not zero, so a member left alone can be told from one that was cleared.
struct Inner {
    int id = 7;
    bool flag = false;
    std::vector<int> numbers;
};

struct Outer {
    Outer() { numbers.push_back(1); }  // lists are appended to what the constructor made
    int count = 3;
    float scale = 0.5f;
    std::string label = "none";
    Inner inner;
    std::vector<int> numbers;
    std::vector<Inner> items;
    std::optional<Vec2> where;
    std::vector<Vec2> points;
    std::int16_t small = 0;
};

}  // namespace

// A specialisation must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct formats::JsonRecord<Inner> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &Inner::id), Field("flag", &Inner::flag),
                               Field("numbers", &Inner::numbers));
    }
};

template <>
struct formats::JsonRecord<Outer> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("count", &Outer::count), Field("scale", &Outer::scale),
                               Field("label", &Outer::label), Field("inner", &Outer::inner),
                               Field("numbers", &Outer::numbers), Field("items", &Outer::items),
                               Field("where", &Outer::where), Field("points", &Outer::points),
                               Field("small", &Outer::small));
    }
};

template <>
struct formats::JsonConstructed<Vec2> {
    // The order here must follow both Args and the constructor. The compiler does not compare the
    // names, so swapping them would silently swap x and y.
    static constexpr std::array<std::string_view, 2> Params = {"x", "y"};
    using Args = std::tuple<float, float>;
    static Vec2 Construct(const Args& a) { return Vec2(std::get<0>(a), std::get<1>(a)); }
};

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// fill the caller still gets the record as far as it was filled.
Outer Fill(std::string_view text) {
    Outer record;
    std::string error;
    EXPECT_TRUE(formats::FillFromJson(text, record, error)) << error;
    return record;
}

TEST(JsonFill, EmptyObjectKeepsConstructorDefaults) {
    const Outer o = Fill("{}");
    EXPECT_EQ(o.count, 3);
    EXPECT_EQ(o.scale, 0.5f);
    EXPECT_EQ(o.label, "none");
    EXPECT_EQ(o.inner.id, 7);
    EXPECT_EQ(o.numbers, std::vector<int>{1});
    EXPECT_TRUE(o.items.empty());
    EXPECT_FALSE(o.where.has_value());
}

TEST(JsonFill, KeysFillMembersByExactName) {
    // Unknown keys are skipped whatever they hold, nested lists and null included. A whole number
    // such as 2 is accepted for a float.
    const Outer o = Fill(R"({"count": 5, "scale": 2, "label": "a=b", "Count": 9, "unknown": [1, {}],
                            "inner": {"flag": true, "extra": null}, "numbers": [2, 3],
                            "items": [{"id": 1}, {}, {"numbers": [4]}]})");
    EXPECT_EQ(o.count, 5);  // "Count" is another key
    EXPECT_EQ(o.scale, 2.0f);
    EXPECT_EQ(o.label, "a=b");
    EXPECT_TRUE(o.inner.flag);
    EXPECT_EQ(o.inner.id, 7);
    // The 1 comes from the constructor; the list in the text is added after it.
    EXPECT_EQ(o.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(o.items.size(), 3u);
    EXPECT_EQ(o.items[0].id, 1);
    // An empty object still makes an element, with Inner's own defaults.
    EXPECT_EQ(o.items[1].id, 7);
    EXPECT_EQ(o.items[2].numbers, std::vector<int>{4});
}

TEST(JsonFill, ConstructedRecordsTakeTheirParametersByName) {
    const Outer o = Fill(R"({"where": {"y": 2.5, "z": 9}, "points": [{"x": 1, "y": 2}, {}]})");
    ASSERT_TRUE(o.where.has_value());
    // A parameter missing from the text becomes 0, and the extra "z" is ignored.
    EXPECT_EQ(o.where->x, 0.0f);
    EXPECT_EQ(o.where->y, 2.5f);
    ASSERT_EQ(o.points.size(), 2u);
    EXPECT_EQ(o.points[0].x, 1.0f);
    EXPECT_EQ(o.points[1].y, 0.0f);
}

TEST(JsonFill, WholeFloatsFillIntegers) {
    // 4.0 has no fraction and fits; 1.5 is refused in the failure cases below.
    EXPECT_EQ(Fill(R"({"count": 4.0})").count, 4);
}

TEST(JsonFill, NumbersAtTheLimitsOfTheirTypesStillFill) {
    const Outer o = Fill(R"({"count": -2147483648, "scale": 3.4028234e38, "small": -32768})");
    EXPECT_EQ(o.count, std::numeric_limits<int>::min());
    EXPECT_EQ(o.scale, std::numeric_limits<float>::max());
    EXPECT_EQ(o.small, -32768);
    // -1e-50 is too small for a float, yet that is no error, unlike a value that is too large.
    // Fill itself checks that the text is accepted.
    EXPECT_EQ(Fill(R"({"count": 2147483647.0, "scale": -1e-50})").count, 2147483647);
}

TEST(JsonFill, WrongKindsFailAndNameThePlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Null is refused rather than read as a missing key. Numbers must fit the member: 40000
    // exceeds a 16-bit integer and 3.5e38 the largest float. Places are written with dots for
    // members and brackets for list positions, and "document" stands for the outermost value.
    const Case cases[] = {
        {R"({"count": "5"})", "count"},
        {R"({"count": 1.5})", "count"},
        {R"({"count": 3000000000})", "count"},
        {R"({"count": -2147483649})", "count"},
        {R"({"count": 1e300})", "count"},
        {R"({"small": 40000})", "small"},
        {R"({"count": null})", "count"},
        {R"({"scale": 3.5e38})", "scale"},
        {R"({"scale": -1e300})", "scale"},
        {R"({"scale": null})", "scale"},
        {R"({"inner": null})", "inner"},
        {R"({"numbers": null})", "numbers"},
        {R"({"items": null})", "items"},
        {R"({"items": [null]})", "items[0]"},
        {R"({"inner": {"numbers": null}})", "inner.numbers"},
        {R"({"where": null})", "where"},
        {R"({"points": [null]})", "points[0]"},
        {R"({"points": [{"y": 1e39}]})", "points[0].y"},
        {R"({"scale": true})", "scale"},
        {R"({"label": 3})", "label"},
        {R"({"inner": []})", "inner"},
        {R"({"inner": {"flag": 1}})", "inner.flag"},
        {R"({"numbers": {}})", "numbers"},
        {R"({"items": [{}, {"id": "x"}]})", "items[1].id"},
        {R"({"where": 5})", "where"},
        {R"({"points": [{"x": "a"}]})", "points[0].x"},
        {R"([1, 2])", "document"},
        {"null", "document"},
        {"7", "document"},
        {R"("text")", "document"},
    };
    for (const Case& c : cases) {
        Outer record;
        std::string error;
        EXPECT_FALSE(formats::FillFromJson(std::string_view(c.text), record, error)) << c.text;
        // rfind with position 0 checks that the message begins with the place; an empty message
        // fails too.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(JsonFill, MalformedTextIsAnErrorNotACrash) {
    // Covers text that ends too early, a missing value, a second value after the first, and bytes
    // that are not UTF-8: \xc3 announces another byte, but a quote follows.
    for (const char* text : {"", "{", "{\"count\": }", "{} {}", "\xff\xfe", "{\"a\": \"\xc3\"}"}) {
        Outer record;
        std::string error;
        EXPECT_FALSE(formats::FillFromJson(std::string_view(text), record, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // A parser that calls itself for each bracket could run out of stack at 100000 levels, so the
    // nesting has to be refused before that.
    std::string deep(100000, '[');
    Outer record;
    std::string error;
    EXPECT_FALSE(formats::FillFromJson(std::string_view(deep), record, error));
}

}  // namespace

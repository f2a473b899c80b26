// Eager queries: results, defaults, first-wins ties, shortcuts and the absent-sequence rule.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/core/LinqExtensions.h"
#include "game/core/SeqProbe.h"

namespace game {
namespace {

using test::Probe;
using test::ProbeLog;

// Asks eager queries for their results and checks what they return, how often they call back and
// how far they read. Lists, maps, views and probes serve as sources, because some queries take a
// shorter way when the source offers one, and a ProbeLog shows which way was taken. Most queries
// answer an absent sequence with a default value and a single error line, whose text is held here,
// while an empty sequence stays silent. Callbacks that count or record their arguments make the
// number and order of calls part of the contract.
constexpr const char* kNull = "Enumerable is null.";

// Queries compare value; id just tells apart items whose values are equal.
struct Item {
    int value = 0;
    int id = 0;
};

// givesDefault runs one query on the sequence it is given and returns true when the answer is the
// default for that query.
struct AbsentCase {
    const char* name;
    std::function<bool(const Seq<int>&)> givesDefault;
};

TEST(LinqQueries, AbsentSequenceLogsOnceAndGivesTheDefault) {
    const auto isEven = [](int x) { return x % 2 == 0; };
    const auto twice = [](int x) { return 2 * x; };
    // The defaults are false, zero, an empty container or, for Reverse and the sorts, an absent
    // sequence again. A chain that goes on from one of those will therefore log a second time.
    const std::vector<AbsentCase> cases = {
        {"Any", [](const Seq<int>& s) { return !s.Any(); }},
        {"Any(pred)", [&](const Seq<int>& s) { return !s.Any(isEven); }},
        {"All", [&](const Seq<int>& s) { return !s.All(isEven); }},
        {"Count", [](const Seq<int>& s) { return s.Count() == 0; }},
        {"Count(pred)", [&](const Seq<int>& s) { return s.Count(isEven) == 0; }},
        {"Contains", [](const Seq<int>& s) { return !s.Contains(0); }},
        {"FirstOrDefault", [](const Seq<int>& s) { return s.FirstOrDefault() == 0; }},
        {"FirstOrDefault(pred)", [&](const Seq<int>& s) { return s.FirstOrDefault(isEven) == 0; }},
        {"LastOrDefault", [](const Seq<int>& s) { return s.LastOrDefault() == 0; }},
        {"LastOrDefault(pred)", [&](const Seq<int>& s) { return s.LastOrDefault(isEven) == 0; }},
        {"Max", [](const Seq<int>& s) { return s.Max() == 0; }},
        {"Max(sel)", [&](const Seq<int>& s) { return s.Max(twice) == 0; }},
        {"Min", [](const Seq<int>& s) { return s.Min() == 0; }},
        {"Min(sel)", [&](const Seq<int>& s) { return s.Min(twice) == 0; }},
        {"Aggregate", [](const Seq<int>& s) { return s.Aggregate(std::plus<>()) == 0; }},
        {"Sum", [](const Seq<int>& s) { return s.Sum() == 0; }},
        {"Sum(float)", [](const Seq<int>& s) { return s.Sum([](int) { return 1.5f; }) == 0.0f; }},
        {"Do",
         [](const Seq<int>& s) {
             int calls = 0;
             // The counter proves that the action is not run even once.
             s.Do([&](int) { ++calls; });
             return calls == 0;
         }},
        {"ToArray", [](const Seq<int>& s) { return s.ToArray().empty(); }},
        {"ToList", [](const Seq<int>& s) { return s.ToList().empty(); }},
        {"ToDictionary", [&](const Seq<int>& s) { return s.ToDictionary(twice, twice).empty(); }},
        {"Reverse", [](const Seq<int>& s) { return s.Reverse().IsNull(); }},
        {"SortBy", [](const Seq<int>& s) { return s.SortBy(std::less<>()).IsNull(); }},
        {"SortBy(heap)", [](const Seq<int>& s) { return s.SortBy(std::less<>(), true).IsNull(); }},
        {"SortByDescending",
         [](const Seq<int>& s) { return s.SortByDescending(std::less<>()).IsNull(); }},
    };
    const std::vector<int>* none = nullptr;
    for (const AbsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // From turns a null pointer to a list into an absent sequence, so callers can pass an
        // optional list without a check of their own.
        EXPECT_TRUE(c.givesDefault(From(none)));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, kNull), 1);
        // The total is checked too, so a query built on another one cannot add a line of its own
        // with a different text.
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST(LinqQueries, EmptyAndAbsentListsDifferOnlyInTheLogLine) {
    std::vector<Item*> empty;
    const std::vector<Item*>* absent = nullptr;
    {
        engine::LogCapture log;
        EXPECT_FALSE(From(empty).Any());
        EXPECT_EQ(From(empty).FirstOrDefault(), nullptr);
        // All over an empty list is true even for a test that always fails, since no element
        // speaks against it.
        EXPECT_TRUE(From(empty).All([](Item*) { return false; }));
        EXPECT_TRUE(log.Entries().empty());
    }
    engine::LogCapture log;
    EXPECT_FALSE(From(absent).Any());
    EXPECT_EQ(From(absent).FirstOrDefault(), nullptr);
    // Over an absent list All is false even for a test that always passes. Callers that treat
    // absent as empty get the opposite answer here.
    EXPECT_FALSE(From(absent).All([](Item*) { return true; }));
    // One line for each of the three queries on the absent list.
    EXPECT_EQ(log.Count(kNull), 3);
}

TEST(LinqQueries, LastOrDefaultOfEmptySourcesOfEveryKind) {
    // A zero-length array has no last element to touch, so the length must be looked at before
    // indexing from the end.
    std::array<int, 0> array{};
    std::vector<int> list;
    std::map<int, int> map;
    engine::LogCapture log;
    EXPECT_EQ(From(array).LastOrDefault(), 0);
    EXPECT_EQ(From(list).LastOrDefault(), 0);
    EXPECT_EQ(From(map | std::views::keys).LastOrDefault(), 0);
    // Where hides the list behind a lazy sequence, which puts the search on the path that reads
    // forward.
    EXPECT_EQ(From(list).Where([](int) { return true; }).LastOrDefault(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LinqQueries, LastOrDefaultSearchesAListFromTheEnd) {
    std::vector<int> list = {4, 1, 6, 3, 8, 5};
    std::vector<int> asked;
    const int found = From(list).LastOrDefault([&](int x) {
        asked.push_back(x);
        return x % 2 == 0;
    });
    EXPECT_EQ(found, 8);
    // Walking backwards, 5 fails and 8 matches, so the four elements in front are not asked. A
    // test with side effects sees this order.
    EXPECT_EQ(asked, (std::vector<int>{5, 8}));

    // Any other sequence is read to its end, keeping the latest match.
    ProbeLog probe;
    EXPECT_EQ(Probe(list, probe).LastOrDefault([](int x) { return x % 2 == 0; }), 8);
    // Checked before the next query, which reads through the same log and would raise the count.
    EXPECT_EQ(probe.read, 6);
    EXPECT_EQ(Probe(list, probe).LastOrDefault(), 5);
}

TEST(LinqQueries, MaxAndMinKeepTheFirstOfEqualExtremes) {
    Item a{3, 1}, b{7, 2}, c{7, 3}, d{4, 4}, e{1, 5}, f{1, 6};
    std::vector<Item*> high = {&a, &b, &c};
    std::vector<Item*> low = {&d, &e, &f};
    const auto value = [](const Item* i) { return i->value; };
    // b and c both have 7. A later element may replace the best one just when it is strictly
    // better; replacing on equality would return c.
    EXPECT_EQ(From(high).Max(value), &b);
    EXPECT_EQ(From(low).Min(value), &e);

    // Plain records compared by their own order (here by value only) behave the same.
    struct Rec {
        int value;
        int id;
        bool operator<(const Rec& o) const { return value < o.value; }
    };
    const Seq<Rec> recs = From({Rec{2, 1}, Rec{9, 2}, Rec{9, 3}, Rec{0, 4}, Rec{0, 5}});
    EXPECT_EQ(recs.Max().id, 2);
    EXPECT_EQ(recs.Min().id, 4);
}

TEST(LinqQueries, MaxSelectorIsAskedForBothSidesOfEveryComparison) {
    Item a{1, 1}, b{2, 2}, c{3, 3};
    std::vector<Item*> items = {&a, &b, &c};
    int calls = 0;
    EXPECT_EQ(From(items).Max([&](const Item* i) {
        ++calls;
        return i->value;
    }),
              &c);
    // Three elements need two comparisons, and each one asks the selector for both sides: 2 x 2 =
    // 4. Remembering the key of the best element would give 3.
    EXPECT_EQ(calls, 4);
}

TEST(LinqQueries, MinAndMaxOverPointersSkipAbsentElements) {
    Item a{5, 1}, b{2, 2};
    std::vector<Item*> mixed = {nullptr, &a, nullptr, &b};
    std::vector<Item*> onlyAbsent = {nullptr, nullptr};
    // Dereferences its argument without a check, so the queries must leave out null elements
    // before they call it.
    const auto value = [](const Item* i) { return i->value; };
    // The first element is null, so the search cannot simply start from it; it has to find the
    // first present one.
    EXPECT_EQ(From(mixed).Min(value), &b);
    EXPECT_EQ(From(mixed).Max(value), &a);
    // With nothing left to compare, the answer is the same null as for an empty list.
    EXPECT_EQ(From(onlyAbsent).Min(value), nullptr);

    // Without a selector pointers are ordered by what they point at.
    std::vector<const int*> numbers;
    const int x = 9, y = 4;
    numbers = {&x, nullptr, &y};
    // y points at 4 and x at 9. Comparing the addresses themselves would give an answer that
    // depends on the memory layout.
    EXPECT_EQ(From(numbers).Min(), &y);
}

TEST(LinqQueries, MaxOfAnEmptyIntSequenceIsZero) {
    std::vector<int> none;
    // An empty sequence and one whose largest element is 0 give the same answer; callers that care
    // have to ask Any first.
    EXPECT_EQ(From(none).Max(), 0);
    EXPECT_EQ(From(none).Min(), 0);
}

TEST(LinqQueries, IntegerSumsWrapAndFloatSumsStayFloat) {
    // Signed overflow is undefined in C++, so the sum has to be formed in a way that wraps, for
    // instance in unsigned arithmetic.
    EXPECT_EQ(From({INT_MAX, 1}).Sum(), INT_MIN);
    EXPECT_EQ(From({INT_MIN, -1}).Sum(), INT_MAX);
    // Twice 2147483647 plus 2 is 4294967296, exactly 2 to the power 32, which wraps to 0.
    EXPECT_EQ(From({INT_MAX, INT_MAX, 2}).Sum(), 0);
    // 4000000000 - 4294967296 = -294967296; the form with a selector wraps like the plain one.
    EXPECT_EQ(From({2000000000, 2000000000}).Sum([](int x) { return x; }), -294967296);
    const float total = From({1, 2, 3}).Sum([](int x) { return x * 0.5f; });
    // The result takes the type the selector returns, not that of the elements. Summing in int
    // would cut 0.5, 1.0 and 1.5 down to 0, 1 and 1.
    static_assert(std::is_same_v<decltype(total), const float>);
    EXPECT_FLOAT_EQ(total, 3.0f);
}

TEST(LinqQueries, AggregateStartsFromTheFirstElement) {
    std::vector<std::string> calls;
    const int r = From({5, 3, 2}).Aggregate([&](int acc, int x) {
        calls.push_back(std::to_string(acc) + "," + std::to_string(x));
        return acc - x;
    });
    // 5 - 3 = 2, then 2 - 2 = 0. Starting from 0 instead of the first element would give -10 and
    // three calls.
    EXPECT_EQ(r, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"5,3", "2,2"}));
    // Without a first element to start from, the function is not called and the default comes
    // back.
    EXPECT_EQ(From(std::vector<int>{}).Aggregate(std::plus<>()), 0);
}

TEST(LinqQueries, RandomElementDrawsUniformIndicesWithoutLogging) {
    engine::LogCapture log;
    // A fixed seed makes the draws the same on each run.
    engine::Random::InitState(7);
    const std::vector<int> one = {42};
    // With a single element the one valid index is 0, so repeated draws would expose an upper
    // bound that is one too high.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LinqExtensions::RandomElement(one), 42);

    const std::vector<int> empty;
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(LinqExtensions::RandomElement(empty), 0);
    // An absent list gives the default silently, unlike the other queries on an absent sequence.
    EXPECT_EQ(LinqExtensions::RandomElement(absent), 0);

    const std::vector<int> three = {10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(LinqExtensions::RandomElement(&three));
    // 200 draws over three elements leave practically no chance of missing one, so a gap here
    // means that an index at either end is never drawn.
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LinqQueries, DoPassesPositionsFromZero) {
    std::vector<std::pair<char, int>> calls;
    From({'a', 'b', 'c'}).Do([&](char x, int i) { calls.emplace_back(x, i); });
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 0}, {'b', 1}, {'c', 2}}));
}

TEST(LinqQueries, ToArrayReadsALazySourceTwiceAndACollectionNotAtAll) {
    // Both readings go to the source's end, also past the last element that is kept.
    struct Case {
        std::vector<int> list;
        int dropped;
        std::vector<int> kept;
    };
    // The second case drops the last element: a second reading that stopped once it had its three
    // kept values would ask 7 times, not 8. In the last case nothing is kept, and the source is
    // still read twice.
    const Case cases[] = {
        {{1, 2, 3, 4}, 3, {1, 2, 4}},
        {{1, 2, 4, 3}, 3, {1, 2, 4}},
        {{3, 3, 1}, 1, {3, 3}},
        {{5, 5}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list));
        int calls = 0;
        const auto filtered = From(c.list).Where([&](int x) {
            ++calls;
            return x != c.dropped;
        });
        EXPECT_EQ(filtered.ToArray(), c.kept);
        // The predicate runs twice per element, so one that changes state or answers differently
        // the second time does not suit ToArray.
        EXPECT_EQ(calls, 2 * static_cast<int>(c.list.size()));

        calls = 0;
        EXPECT_EQ(filtered.ToList(), c.kept);
        // ToList grows as it reads and needs a single pass.
        EXPECT_EQ(calls, static_cast<int>(c.list.size()));
    }

    const std::vector<int> list = {1, 2, 3, 4};
    ProbeLog probe;
    // The same probe, now marked as a collection, which can give its count and contents without an
    // enumerator.
    const Seq<int> collection = Probe(list, probe, "c", SeqKind::Collection);
    EXPECT_EQ(collection.ToArray(), list);
    EXPECT_EQ(collection.ToList(), list);
    EXPECT_EQ(collection.Count(), 4);
    // Three queries have run and not one enumeration was started.
    EXPECT_EQ(probe.begun, 0);
}

TEST(LinqQueries, SearchesStopAtTheDecisiveElementAndCloseTheirEnumeration) {
    struct Case {
        const char* name;
        std::function<void(const Seq<int>&)> query;
        int read;
    };
    const auto isThree = [](int x) { return x == 3; };
    // The last number is the position of the deciding element: All stops at 2, the first value
    // that is not below 2. Count has no such element and reads all five.
    const std::vector<Case> cases = {
        {"Any", [](const Seq<int>& s) { EXPECT_TRUE(s.Any()); }, 1},
        {"Any(pred)", [&](const Seq<int>& s) { EXPECT_TRUE(s.Any(isThree)); }, 3},
        {"All", [](const Seq<int>& s) { EXPECT_FALSE(s.All([](int x) { return x < 2; })); }, 2},
        {"Contains", [](const Seq<int>& s) { EXPECT_TRUE(s.Contains(2)); }, 2},
        {"FirstOrDefault", [](const Seq<int>& s) { EXPECT_EQ(s.FirstOrDefault(), 1); }, 1},
        {"FirstOrDefault(pred)",
         [&](const Seq<int>& s) { EXPECT_EQ(s.FirstOrDefault(isThree), 3); }, 3},
        {"Count", [](const Seq<int>& s) { EXPECT_EQ(s.Count(), 5); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeLog probe;
        c.query(Probe<int>({1, 2, 3, 4, 5}, probe));
        EXPECT_EQ(probe.read, c.read);
        EXPECT_EQ(probe.begun, 1);
        // The early return has to close the enumeration just as reaching the end does.
        EXPECT_EQ(probe.closed, 1);
    }
}

TEST(LinqQueries, ContainsAnAbsentValueOnlyWhenTheSequenceHoldsOne) {
    Item a;
    std::vector<Item*> without = {&a};
    std::vector<Item*> with = {&a, nullptr};
    // Null is looked for as a value among the elements; asking for it neither succeeds by itself
    // nor counts as an error.
    EXPECT_FALSE(From(without).Contains(nullptr));
    EXPECT_TRUE(From(with).Contains(nullptr));
}

TEST(LinqQueries, ToDictionaryMapsEveryElementAndRefusesARepeatedKey) {
    const Seq<std::string> words = From({std::string("ab"), std::string("cde")});
    const auto map = words.ToDictionary([](const std::string& w) { return w; },
                                        [](const std::string& w) { return w.size(); });
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("cde"), 3u);

    // Naming the map type gives sorted keys, which makes begin() meaningful: the smallest key is
    // the length 2 of "ab".
    const auto ordered = words.ToDictionary<std::map<std::size_t, std::string>>(
        [](const std::string& w) { return w.size(); }, [](const std::string& w) { return w; });
    EXPECT_EQ(ordered.begin()->second, "ab");

    engine::LogCapture log;
    const auto clash =
        From({1, 2, 3}).ToDictionary([](int x) { return x % 2; }, [](int x) { return x; });
    // The keys are 1, 0 and 1, so the third element clashes. The two entries already made are
    // thrown away, and the caller gets an empty map, never a partial one.
    EXPECT_TRUE(clash.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ToDictionary"), 1);
}

TEST(LinqQueries, ReverseIsACopyMadeAtTheCall) {
    std::vector<int> list = {1, 2, 3};
    // The copy is taken here, so the 4 added afterwards is missing from the result, unlike with
    // the lazy operators, which read the list late.
    const Seq<int> reversed = From(list).Reverse();
    list.push_back(4);
    EXPECT_EQ(reversed.ToList(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(LinqQueries, MapsReadAsTheirEntries) {
    std::map<std::string, int> map = {{"a", 1}, {"b", 2}};
    EXPECT_EQ(From(map).Count(), 2);
    // The elements are the key and value pairs of the map, so selectors have to pick a side.
    EXPECT_EQ(From(map).Sum([](const auto& kv) { return kv.second; }), 3);
    // Map keys come in ascending order, which makes "b" the last one.
    EXPECT_EQ(From(map | std::views::keys).LastOrDefault(), "b");
}

}  // namespace
}  // namespace game

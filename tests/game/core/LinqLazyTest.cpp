// Lazy operators: laziness, exactly how far each one reads, closing, and absent sources.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "game/core/LinqExtensions.h"
#include "game/core/SeqProbe.h"

namespace game {
namespace {

using test::Probe;
using test::ProbeLog;
using test::Read;

// Builds chains of lazy operators over short lists and probes, then reads them and compares what
// came out with how much of the source was touched. A chain does its work while an enumerator is
// stepped, so the tests count callback calls, log lines and probe entries before and after
// reading. A ProbeLog records begins, reads and closes, which pins down the order in which nested
// enumerations open and end. Absent sources are told apart from empty ones by the error line held
// here.
constexpr const char* kNull = "Enumerable is null.";

// A default-constructed sequence is absent, not empty: IsNull is true for it, and reading it logs.
const Seq<int> kAbsent;

TEST(LinqLazy, WhereOverAnAbsentSourceLogsAtEachFirstStep) {
    engine::LogCapture log;
    const Seq<int> filtered = kAbsent.Where([](int) { return true; });
    // The operator returns a real sequence even over an absent source, so a caller that checks
    // IsNull on the result learns nothing about the source.
    EXPECT_FALSE(filtered.IsNull());
    EXPECT_TRUE(log.Entries().empty());

    auto en = filtered.GetEnumerator();
    // Neither building the chain nor asking for its enumerator looks at the source; the first
    // MoveNext does.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(en->MoveNext());
    EXPECT_FALSE(en->MoveNext());
    // Two failed steps on one enumerator give one line, because the check belongs to the first
    // step.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kNull), 1);

    EXPECT_TRUE(Read(filtered).empty());
    // A second enumeration checks again, so the count grows by one per reading, not per chain.
    EXPECT_EQ(log.Count(kNull), 2);
}

TEST(LinqLazy, EveryOperatorOverAnAbsentSourceYieldsNothingWithOneLine) {
    struct Item {
        virtual ~Item() = default;
    };
    const Seq<Item*> absentItems;
    const Seq<int> some = From({1, 2});
    const auto key = [](int x) { return x; };
    // readCount builds its chain and reads it to the end, so a check made at the call and one made
    // at the first step would both fall inside the capture of its case.
    struct Case {
        const char* name;
        std::function<int()> readCount;
    };
    const auto size = [](const auto& seq) { return static_cast<int>(Read(seq).size()); };
    // The inner case of SelectMany has a present outer sequence with one element, so its single
    // line comes from the inner one. Zip with both sides absent still expects one line, not two.
    const std::vector<Case> cases = {
        {"Select", [&] { return size(kAbsent.Select(key)); }},
        {"Select(index)", [&] { return size(kAbsent.Select([](int x, int i) { return x + i; })); }},
        {"Where", [&] { return size(kAbsent.Where([](int) { return true; })); }},
        {"SelectMany", [&] { return size(kAbsent.SelectMany([&](int) { return some; })); }},
        {"SelectMany(inner)",
         [&] { return size(From({1}).SelectMany([&](int) { return kAbsent; })); }},
        {"OfType", [&] { return size(absentItems.OfType<Item>()); }},
        {"DoLazy", [&] { return size(kAbsent.DoLazy([](int) {})); }},
        {"Take", [&] { return size(kAbsent.Take(3)); }},
        {"TakeWhile", [&] { return size(kAbsent.TakeWhile([](int) { return true; })); }},
        {"SkipWhile", [&] { return size(kAbsent.SkipWhile([](int) { return true; })); }},
        {"DistinctBy", [&] { return size(kAbsent.DistinctBy(key)); }},
        {"Zip(self)", [&] { return size(kAbsent.Zip(some, std::plus<>())); }},
        {"Zip(other)", [&] { return size(some.Zip(kAbsent, std::plus<>())); }},
        {"Zip(both)", [&] { return size(kAbsent.Zip(kAbsent, std::plus<>())); }},
        {"Join(outer)", [&] { return size(kAbsent.Join(some, key, key, std::plus<>())); }},
        {"Join(inner)", [&] { return size(some.Join(kAbsent, key, key, std::plus<>())); }},
        {"range-for", [&] { return size(kAbsent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case keeps lines of earlier cases out of the count.
        engine::LogCapture log;
        EXPECT_EQ(c.readCount(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, kNull), 1);
    }
}

TEST(LinqLazy, SkipAndCastCheckForAnAbsentSourceAtTheCall) {
    struct Item {
        virtual ~Item() = default;
    };
    engine::LogCapture log;
    // Skip hands the absence on: its result is itself absent, unlike that of Where.
    EXPECT_TRUE(kAbsent.Skip(2).IsNull());
    EXPECT_EQ(log.Count(kNull), 1);

    const Seq<Item*> cast = Seq<Item*>().Cast<Item>();
    EXPECT_EQ(log.Count(kNull), 2);
    // Cast also logs at the call but returns a present, empty sequence, so reading the result adds
    // no further line and the count stays at 2.
    EXPECT_FALSE(cast.IsNull());
    EXPECT_TRUE(Read(cast).empty());
    EXPECT_EQ(log.Count(kNull), 2);
}

TEST(LinqLazy, UnionGoesPastAnAbsentSide) {
    engine::LogCapture log;
    EXPECT_EQ(Read(kAbsent.Union(From({1, 2}))), (std::vector<int>{1, 2}));
    EXPECT_EQ(Read(From({1, 2}).Union(kAbsent)), (std::vector<int>{1, 2}));
    // One line for each of the two readings; the present side is delivered whether it stands first
    // or second.
    EXPECT_EQ(log.Count(kNull), 2);
}

TEST(LinqLazy, SkipDropsItsCount) {
    const Seq<char> abc = From({'a', 'b', 'c'});
    // Skipping nothing returns the very same sequence, with no wrapper around it.
    EXPECT_TRUE(abc.Skip(0).SameAs(abc));
    // A count beyond the end is not an error and gives an empty result.
    EXPECT_TRUE(Read(From({'a'}).Skip(2)).empty());
    EXPECT_EQ(Read(abc.Skip(2)), (std::vector<char>{'c'}));
    EXPECT_EQ(Read(abc.Skip(1)), (std::vector<char>{'b', 'c'}));
}

TEST(LinqLazy, TakeWhileStopsReadingAtTheFirstFailureAndSkipWhileAsksNoMore) {
    const std::vector<int> values = {1, 2, 5, 1};
    ProbeLog probe;
    int asked = 0;
    const auto below3 = [&](int x) {
        ++asked;
        return x < 3;
    };
    EXPECT_EQ(Read(Probe(values, probe).TakeWhile(below3)), (std::vector<int>{1, 2}));
    // The reads are 1, 2 and the failing 5; the last 1 is never fetched although it would pass the
    // test.
    EXPECT_EQ(probe.read, 3);
    EXPECT_EQ(probe.closed, 1);

    // The counter is shared by both halves of the test, so the calls made by TakeWhile must be
    // cleared first.
    asked = 0;
    EXPECT_EQ(Read(From(values).SkipWhile(below3)), (std::vector<int>{5, 1}));
    // The test is asked for 1, 2 and 5. After the first failure the rest passes unasked, which is
    // why the final 1 comes through although it is below 3.
    EXPECT_EQ(asked, 3);
}

TEST(LinqLazy, TakeReadsOneElementPastItsCount) {
    // yields is what the reader gets, reached is what was pulled from the source; the two differ
    // by the element that Take reads before it notices its count is used up.
    struct Case {
        int n;
        std::vector<char> yields;
        std::vector<char> reached;
    };
    // With n = 1, 'a' is yielded, then 'b' is fetched and dropped. With n = 3 the source has no
    // fourth element, so both lists agree. A negative count behaves like 0 and still fetches 'a'.
    // Side effects upstream of a Take therefore run once more than its count suggests.
    const std::vector<Case> cases = {
        {0, {}, {'a'}},
        {1, {'a'}, {'a', 'b'}},
        {2, {'a', 'b'}, {'a', 'b', 'c'}},
        {3, {'a', 'b', 'c'}, {'a', 'b', 'c'}},
        {5, {'a', 'b', 'c'}, {'a', 'b', 'c'}},
        {-1, {}, {'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<char> reached;
        const auto seq =
            From({'a', 'b', 'c'}).DoLazy([&](char x) { reached.push_back(x); }).Take(c.n);
        EXPECT_EQ(Read(seq), c.yields);
        EXPECT_EQ(reached, c.reached);
    }
}

TEST(LinqLazy, ZipEndsWithTheShorterSideAndClosesOtherFirst) {
    ProbeLog probe;
    const auto three = Probe<int>({1, 2, 3}, probe, "three");
    const auto five = Probe<int>({10, 20, 30, 40, 50}, probe, "five");

    EXPECT_EQ(Read(three.Zip(five, std::plus<>())), (std::vector<int>{11, 22, 33}));
    // Three reads on each side.
    EXPECT_EQ(probe.read, 6);  // self ends first, other is not advanced again

    // Assigned in place, since both probe sequences go on writing to this same object.
    probe = ProbeLog();
    EXPECT_EQ(Read(five.Zip(three, std::plus<>())), (std::vector<int>{11, 22, 33}));
    // Four reads of five and three of three: the 40 is fetched and then lost when the other side
    // ends.
    EXPECT_EQ(probe.read, 7);  // self's fourth element is read before other runs out
    // The last two entries are the closes, which come in the reverse of the opening order.
    const std::vector<std::string> tail(probe.trail.end() - 2, probe.trail.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"close three", "close five"}));
    EXPECT_EQ(probe.trail.front(), "begin five");
}

TEST(LinqLazy, JoinIsOuterMajorAndAsksBothKeysPerPair) {
    const Seq<std::string> outer = From({std::string("x1"), std::string("x2")});
    const Seq<std::string> inner = From({std::string("y1"), std::string("y2")});
    int outerKeys = 0;
    int innerKeys = 0;
    // Both key functions return the constant 7, so all four pairs match and the output shows the
    // order: the inner sequence is run through once for each outer element.
    const auto joined = outer.Join(
        inner,
        [&](const std::string&) {
            ++outerKeys;
            return 7;
        },
        [&](const std::string&) {
            ++innerKeys;
            return 7;
        },
        [](const std::string& o, const std::string& i) { return o + i; });
    EXPECT_EQ(Read(joined), (std::vector<std::string>{"x1y1", "x1y2", "x2y1", "x2y2"}));
    // Two outer times two inner elements make 4 calls; keys kept between pairs would give 2.
    // Costly or stateful key functions feel this.
    EXPECT_EQ(outerKeys, 4);
    EXPECT_EQ(innerKeys, 4);

    const auto byParity = From({1, 2, 3}).Join(
        From({4, 5}), [](int x) { return x % 2; }, [](int x) { return x % 2; },
        [](int o, int i) { return o * 10 + i; });
    // Keys are remainders by 2: 1 pairs with 5, 2 with 4, and 3 with 5 again, giving 15, 24 and
    // 35.
    EXPECT_EQ(Read(byParity), (std::vector<int>{15, 24, 35}));
}

TEST(LinqLazy, DistinctByKeepsTheFirstOfEachKeyAndForgetsBetweenEnumerations) {
    const auto distinct = From({std::string("ant"), std::string("bee"), std::string("ape"),
                                std::string("cat"), std::string("bat")})
                              .DistinctBy([](const std::string& s) { return s[0]; });
    // "ape" falls to the key 'a' of "ant", and "bat" to the 'b' of "bee".
    const std::vector<std::string> expected = {"ant", "bee", "cat"};
    EXPECT_EQ(Read(distinct), expected);
    // The set of seen keys must belong to the enumeration. If the sequence kept it, this second
    // reading would find every key taken and come out empty.
    EXPECT_EQ(Read(distinct), expected);

    int a = 1;
    std::vector<int*> withAbsent = {nullptr, &a, nullptr};
    // A null pointer is a key like any other: the first one is kept and the second is dropped as a
    // repeat.
    EXPECT_EQ(Read(From(withAbsent).DistinctBy([](int* p) { return p; })),
              (std::vector<int*>{nullptr, &a}));
}

TEST(LinqLazy, UnionConcatenatesAndKeepsDuplicates) {
    // Given a plain value, Union appends it as one more element, even though 2 is already there.
    EXPECT_EQ(Read(From({1, 2}).Union(2)), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Read(From({1, 2}).Union(From({2, 1}))), (std::vector<int>{1, 2, 2, 1}));
}

TEST(LinqLazy, RangeCountsFromZero) {
    EXPECT_TRUE(Read(LinqExtensions::Range(0)).empty());
    // A negative count gives an empty sequence and not an error.
    EXPECT_TRUE(Read(LinqExtensions::Range(-3)).empty());
    EXPECT_EQ(Read(LinqExtensions::Range(3)), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Read(LinqExtensions::Empty<int>()).empty());
}

TEST(LinqLazy, ASequenceOverAListSeesTheListAsItIsWhenRead) {
    std::vector<int> list = {1, 2};
    const auto all = From(list).Where([](int) { return true; });
    // Growing the vector may move its storage, so this also requires that the chain takes its
    // iterators at reading time and not when From is called. The list itself has to outlive the
    // chain.
    list.push_back(3);
    EXPECT_EQ(Read(all), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(all.Count(), 3);
}

TEST(LinqLazy, IndexFormsCountEveryElementRead) {
    std::vector<std::pair<char, int>> calls;
    const auto selected = From({'a', 'b'}).Select([&](char x, int i) {
        calls.emplace_back(x, i);
        return i;
    });
    EXPECT_EQ(Read(selected), (std::vector<int>{0, 1}));
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 0}, {'b', 1}}));

    // The index is the position in the source, so 'b' at 1 and 'd' at 3 pass. An index that
    // counted just the kept elements would stay at 0 after 'a' failed, and nothing would get
    // through.
    const auto oddPositions = From({'a', 'b', 'c', 'd'}).Where([](char, int i) { return i % 2; });
    EXPECT_EQ(Read(oddPositions), (std::vector<char>{'b', 'd'}));
}

TEST(LinqLazy, EnumerationsAreIndependentAndRerunTheChain) {
    int calls = 0;
    const auto doubled = From({1, 2, 3}).Select([&](int x) {
        ++calls;
        return 2 * x;
    });
    // Building the chain has not run the selector yet.
    EXPECT_EQ(calls, 0);
    auto first = doubled.GetEnumerator();
    auto second = doubled.GetEnumerator();
    ASSERT_TRUE(first->MoveNext());
    ASSERT_TRUE(first->MoveNext());
    ASSERT_TRUE(second->MoveNext());
    EXPECT_EQ(first->Current(), 4);
    EXPECT_EQ(second->Current(), 2);
    // Two steps of the first enumerator and one of the second. Each runs the selector for itself,
    // so nothing is cached between them; a shared position would have shown 6 in the second.
    EXPECT_EQ(calls, 3);
}

TEST(LinqLazy, SelectManyClosesEachInnerSequenceBeforeTheNextOuterElement) {
    ProbeLog probe;
    const auto outer = Probe<int>({1, 2}, probe, "outer");
    std::vector<Seq<int>> inners = {Probe<int>({10, 11}, probe, "inner1"),
                                    Probe<int>({20}, probe, "inner2")};
    // The elements 1 and 2 pick entries 0 and 1. The selector captures inners by reference, so the
    // vector has to stay alive while flat is read.
    const auto flat = outer.SelectMany([&](int x) { return inners[x - 1]; });
    EXPECT_EQ(Read(flat), (std::vector<int>{10, 11, 20}));
    // "close inner1" must come before the second "read outer". A step that finds the end leaves no
    // entry, so two reads stand for the two elements of inner1.
    EXPECT_EQ(probe.trail,
              (std::vector<std::string>{"begin outer", "read outer", "begin inner1", "read inner1",
                                        "read inner1", "close inner1", "read outer", "begin inner2",
                                        "read inner2", "close inner2", "close outer"}));

    // Containers returned by the selector, by reference or by value, read the same way.
    struct House {
        std::vector<int> units;
    };
    // The middle house has no units, so the reader must move on to the next outer element instead
    // of ending there.
    std::vector<House> houses = {{{1, 2}}, {{}}, {{3}}};
    // The explicit return type matters: without it the lambda would return a copy of the vector,
    // which is the next case.
    EXPECT_EQ(Read(From(houses).SelectMany(
                  [](const House& h) -> const std::vector<int>& { return h.units; })),
              (std::vector<int>{1, 2, 3}));
    // Here the selector returns a temporary, which has to be held by the enumeration until its
    // last element is read.
    EXPECT_EQ(Read(From(houses).SelectMany([](const House& h) { return h.units; })),
              (std::vector<int>{1, 2, 3}));

    // An absent inner sequence is skipped with one line.
    engine::LogCapture log;
    const std::vector<int>* none = nullptr;
    const std::vector<int> some = {5};
    // The element 0 selects the null pointer and 1 selects the list, so reading goes on past the
    // absent one.
    EXPECT_EQ(Read(From({0, 1}).SelectMany([&](int x) { return x == 0 ? none : &some; })),
              (std::vector<int>{5}));
    EXPECT_EQ(log.Count(kNull), 1);
}

TEST(LinqLazy, StoppingEarlyClosesEverySourceEnumeration) {
    ProbeLog probe;
    const auto chain =
        Probe<int>({1, 2, 3, 4}, probe).Where([](int x) { return x > 1; }).Select([](int x) {
            return x * x;
        });
    for (int x : chain) {
        // 1 is filtered out, 2 gives 4 and 3 gives 9, which makes three reads. Leaving the loop
        // destroys its iterators, and that has to close the probe through both operators.
        if (x == 9) break;
    }
    EXPECT_EQ(probe.begun, 1);
    EXPECT_EQ(probe.closed, 1);
    EXPECT_EQ(probe.read, 3);

    // An operator that ends closes its source at once, before the reader lets go.
    probe = ProbeLog();
    // The probe and the Take sequence are temporaries that are gone after this statement; en alone
    // keeps the reading going.
    auto en = Probe<int>({1, 2, 3}, probe).Take(1).GetEnumerator();
    EXPECT_TRUE(en->MoveNext());
    EXPECT_FALSE(en->MoveNext());
    // en is still alive here, so the close comes from Take ending and not from destruction.
    EXPECT_EQ(probe.closed, 1);
    EXPECT_FALSE(en->MoveNext());
    // Take fetched 2 to notice its end; the third MoveNext must not touch the closed source again.
    EXPECT_EQ(probe.read, 2);
}

TEST(LinqLazy, AnEnumerationOutlivesTheTemporaryChainItCameFrom) {
    std::vector<std::string> words = {"a", "bb", "ccc"};
    // Both intermediate sequences die at the end of this statement, so the enumerator must own or
    // share what it needs of them, the lambdas included. The words are not covered by this and
    // stay in the local vector.
    auto en = From(words)
                  .Where([](const std::string& w) { return w.size() > 1; })
                  .Select([](const std::string& w) { return w + "!"; })
                  .GetEnumerator();
    ASSERT_TRUE(en->MoveNext());
    EXPECT_EQ(en->Current(), "bb!");
    ASSERT_TRUE(en->MoveNext());
    EXPECT_EQ(en->Current(), "ccc!");
    EXPECT_FALSE(en->MoveNext());
}

// The virtual destructor makes the type polymorphic, which a run-time check of the real type
// behind a Shape pointer needs.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(LinqLazy, OfTypeFiltersAndCastConverts) {
    Circle c1, c2;
    Square s;
    std::vector<Shape*> shapes = {&c1, nullptr, &s, &c2};
    // Null elements are dropped together with the Square, since a null pointer has no type to
    // match.
    EXPECT_EQ(Read(From(shapes).OfType<Circle>()), (std::vector<Circle*>{&c1, &c2}));

    std::vector<Shape*> circles = {&c1, nullptr, &c2};
    // Cast keeps the null in its place, so positions and length stay those of the source.
    EXPECT_EQ(Read(From(circles).Cast<Circle>()), (std::vector<Circle*>{&c1, nullptr, &c2}));

    const Seq<Shape*> same = From(shapes);
    // A cast to the type the sequence already has returns the sequence itself.
    EXPECT_TRUE(same.Cast<Shape>().SameAs(same));

    // A wrong element ends the reading with an error instead of handing out a bad pointer.
    engine::LogCapture log;
    // The Square stands third, so the first circle and the null come out and c2 behind it is never
    // delivered.
    EXPECT_EQ(Read(From(shapes).Cast<Circle>()), (std::vector<Circle*>{&c1, nullptr}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cast"), 1);
}

}  // namespace
}  // namespace game

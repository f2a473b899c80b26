// Sorting by a less-than test: stable short sorts, the quicksort's bounds, and the heap order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/core/LinqExtensions.h"
#include "game/core/SeqProbe.h"

namespace game {
namespace {

using test::Read;

// Sorts numbered records and plain integers, and compares the results with the standard library,
// with a reference quicksort and with counts of comparison calls. Up to 100 elements the sort is
// stable and cheap on sorted input; above that a quicksort runs, whose exact order of equal
// elements is pinned by the reference. A third way keeps the elements in a heap and takes them out
// while the sequence is read. Random inputs come from the engine's generator, which a test seeds
// before it draws.
struct Tagged {
    int key = 0;
    int tag = 0;
    bool operator==(const Tagged&) const = default;
};

// Ignores the tag, while == compares it. Records with equal keys are ties for the sort, yet a
// swapped pair of them still fails the comparison of the lists.
const auto byKey = [](const Tagged& a, const Tagged& b) { return a.key < b.key; };

std::vector<Tagged> Numbered(const std::vector<int>& keys) {
    std::vector<Tagged> out;
    // The tag is the original position, so among equal keys rising tags mean that the order was
    // kept.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) out.push_back({keys[i], i});
    return out;
}

std::vector<int> RandomKeys(int n, int range) {
    std::vector<int> keys;
    for (int i = 0; i < n; ++i) keys.push_back(engine::Random::Range(0, range));
    return keys;
}

// Takes both lists by value because it sorts them; the caller's lists stay as they are. Equal
// sorted copies mean that no element was lost, doubled or changed.
bool SamePermutation(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

TEST(LinqSort, UpToOneHundredElementsEqualOnesKeepTheirOrder) {
    engine::Random::InitState(11);
    // 100 is the longest input that still gets the stable sort.
    for (int n : {2, 37, 100}) {
        SCOPED_TRACE(n);
        // A key range of 4 over up to 100 elements forces many ties, without which stability would
        // not be tested.
        const std::vector<Tagged> input = Numbered(RandomKeys(n, 4));
        std::vector<Tagged> expected = input;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        EXPECT_EQ(From(input).SortBy(byKey).ToList(), expected);

        std::vector<Tagged> expectedDown = input;
        // Descending order keeps ties in source order too, so it is not the ascending result read
        // backwards.
        std::stable_sort(expectedDown.begin(), expectedDown.end(),
                         [](const Tagged& a, const Tagged& b) { return a.key > b.key; });
        EXPECT_EQ(From(input).SortByDescending(byKey).ToList(), expectedDown);
    }
    const std::vector<Tagged> allEqual = Numbered(std::vector<int>(100, 5));
    EXPECT_EQ(From(allEqual).SortBy(byKey).ToList(), allEqual);
    EXPECT_EQ(From(allEqual).SortByDescending(byKey).ToList(), allEqual);
}

TEST(LinqSort, ShortSortsTakeOnePassOverSortedInput) {
    // The bubble sort ends after a pass without swaps: n - 1 tests for sorted input.
    std::vector<int> sorted(100);
    for (int i = 0; i < 100; ++i) sorted[i] = i;
    int tests = 0;
    // The counter is captured by reference, so copies of the test made inside the sort still count
    // into the same variable.
    const auto counting = [&](int a, int b) {
        ++tests;
        return a < b;
    };
    EXPECT_EQ(From(sorted).SortBy(counting).ToList(), sorted);
    EXPECT_EQ(tests, 99);
}

TEST(LinqSort, EmptyAndSingleSourcesComeBackAsTheyWere) {
    int tests = 0;
    const auto counting = [&](int a, int b) {
        ++tests;
        return a < b;
    };
    for (const std::vector<int>& input : {std::vector<int>{}, std::vector<int>{7}}) {
        for (bool heap : {false, true}) {
            EXPECT_EQ(Read(From(input).SortBy(counting, heap)), input);
        }
    }
    // With fewer than two elements there is nothing to compare, so neither the plain way nor the
    // heap may call the test.
    EXPECT_EQ(tests, 0);
}

TEST(LinqSort, SortingCopiesAndLeavesTheSourceAlone) {
    std::vector<int> list = {3, 1, 2};
    const Seq<int> sorted = From(list).SortBy(std::less<>());
    // Added after the sort has copied its source, so the 0 shows up in the list and not in the
    // result.
    list.push_back(0);
    EXPECT_EQ(sorted.ToList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(From({1, 3, 2}).SortByDescending(std::less<>()).ToList(),
              (std::vector<int>{3, 2, 1}));
}

TEST(LinqSort, LongSortsOrderEverythingAndLoseNothing) {
    engine::Random::InitState(3);
    struct Case {
        const char* name;
        std::vector<int> keys;
    };
    std::vector<int> ascending(150), descending(150);
    for (int i = 0; i < 150; ++i) {
        ascending[i] = i;
        descending[i] = 150 - i;
    }
    // 101 is the first length past the stable sort. Stability is not asked of these cases, just
    // order and completeness.
    const std::vector<Case> cases = {
        {"101 equal", std::vector<int>(101, 4)},
        {"500 equal", std::vector<int>(500, 4)},
        {"ascending", ascending},
        {"descending", descending},
        {"random few keys", RandomKeys(300, 3)},
        {"random wide", RandomKeys(1000, 100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> up = From(c.keys).SortBy(std::less<>()).ToList();
        EXPECT_TRUE(SamePermutation(up, c.keys));
        // is_sorted alone would accept a list with elements missing or overwritten, hence the
        // permutation check before it.
        EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));

        std::vector<int> down = From(c.keys).SortByDescending(std::less<>()).ToList();
        EXPECT_TRUE(SamePermutation(down, c.keys));
        EXPECT_TRUE(std::is_sorted(down.begin(), down.end(), std::greater<>()));
    }
}

// The Hoare scheme as the sort is meant to run it: scans that ask the test once per step and
// stop on their own for a strict test.
int HoareQuestions(std::vector<Tagged>& e, int left, int right) {
    int questions = 0;
    for (;;) {
        int i = left, j = right;
        // A copy, because the swaps below may move the element the pivot was taken from. For {2,
        // 1} the pivot is 2: each scan asks once and stops, the two are swapped, i = 1 and j = 0
        // end the loop, and the result is 2 questions.
        const Tagged pivot = e[(left + right) / 2];
        while (i <= j) {
            while (++questions, byKey(e[i], pivot)) ++i;
            while (++questions, byKey(pivot, e[j])) --j;
            // Swaps even when i equals j, which changes nothing but moves both indices on, so the
            // outer loop ends.
            if (i <= j) std::swap(e[i++], e[j--]);
        }
        // The left part is sorted by recursion, the right part by going round the loop with a new
        // left bound.
        if (left < j) questions += HoareQuestions(e, left, j);
        if (i >= right) return questions;
        left = i;
    }
}

TEST(LinqSort, TheLongSortAsksTheTestOnceForEachComparison) {
    engine::Random::InitState(17);
    std::vector<int> ascending(150);
    for (int i = 0; i < 150; ++i) ascending[i] = i;
    for (const std::vector<int>& keys :
         {ascending, std::vector<int>(101, 2), RandomKeys(300, 4), RandomKeys(700, 100000)}) {
        std::vector<Tagged> expected = Numbered(keys);
        // Sorts expected in place as it counts, so the list has to be complete before this call
        // and serves as the expected order after it.
        const int expectedQuestions =
            HoareQuestions(expected, 0, static_cast<int>(expected.size()) - 1);
        int questions = 0;
        const auto counting = [&](const Tagged& a, const Tagged& b) {
            ++questions;
            return byKey(a, b);
        };
        // The tags take part in this comparison, so equal keys must end up exactly where the
        // reference puts them. Another choice of pivot or another way of handling ties would fail
        // here even with the keys in order.
        EXPECT_EQ(From(Numbered(keys)).SortBy(counting).ToList(), expected);
        EXPECT_EQ(questions, expectedQuestions);
    }
}

TEST(LinqSort, ALongSortWithATestThatIsNotStrictStaysInItsRange) {
    // true for equal elements: the scans would run off the part without their bounds. The
    // sort asks such a test once per comparison like any other, so it promises no order for it;
    // it ends and keeps every element.
    engine::Random::InitState(5);
    // With 101 equal elements less_equal answers true to every question, so nothing but the bounds
    // can stop a scan.
    const std::vector<std::vector<int>> inputs = {
        std::vector<int>(101, 1), {RandomKeys(400, 5)}, {RandomKeys(400, 1000)}};
    for (const std::vector<int>& keys : inputs) {
        EXPECT_TRUE(SamePermutation(From(keys).SortBy(std::less_equal<>()).ToList(), keys));
        EXPECT_TRUE(
            SamePermutation(From(keys).SortByDescending(std::less_equal<>()).ToList(), keys));
    }

    // A test that answers at random orders nothing, but loses nothing either.
    const std::vector<int> keys = RandomKeys(600, 1000);
    // Its answers do not even agree with each other for the same pair, so the sort may not rely on
    // an earlier answer to stay within its part.
    const auto coin = [](int, int) { return engine::Random::Range(0, 2) == 1; };
    EXPECT_TRUE(SamePermutation(From(keys).SortBy(coin).ToList(), keys));
}

TEST(LinqSort, TheHeapOrderIsUsedUpByReading) {
    const auto heapSeq = From({5, 1, 4}).SortBy(std::less<>(), true);
    // Source hands out the heap behind the sequence as a plain pointer, which is valid while
    // heapSeq lives.
    auto* heap = static_cast<SortingHeap<int>*>(heapSeq.Source());

    {
        auto first = heapSeq.GetEnumerator();
        ASSERT_TRUE(first->MoveNext());
        EXPECT_EQ(first->Current(), 1);
    }
    // Taking the element is put off until the next step, so giving up after one look leaves the
    // heap complete for the next reader.
    EXPECT_EQ(heap->Size(), 3);  // shown but not taken
    EXPECT_EQ(Read(heapSeq), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(heap->Size(), 0);
    // All enumerations drain the same heap, so unlike with the other sorts a second reading finds
    // nothing.
    EXPECT_TRUE(Read(heapSeq).empty());

    SortingHeap<int>::SelfEnumerator rewound(heap);
    // Reset puts the three elements back, which a new enumerator alone does not do.
    rewound.Reset();
    EXPECT_EQ(heap->Size(), 3);
    std::vector<int> again;
    while (rewound.MoveNext()) again.push_back(rewound.Current());
    EXPECT_EQ(again, (std::vector<int>{1, 4, 5}));
    EXPECT_FALSE(rewound.MoveNext());

    // The same less-than test with the order turned round.
    EXPECT_EQ(Read(From({5, 1, 4}).SortByDescending(std::less<>(), true)),
              (std::vector<int>{5, 4, 1}));
}

TEST(LinqSort, TheHeapOrderSortsLongRandomInput) {
    engine::Random::InitState(9);
    // 257 keys from a range of 50 contain many repeats, and none of them may be dropped or merged.
    const std::vector<int> keys = RandomKeys(257, 50);
    std::vector<int> expected = keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Read(From(keys).SortBy(std::less<>(), true)), expected);
}

TEST(LinqSort, AnEmptyHeapIsSafeToAsk) {
    SortingHeap<int> heap(From(std::vector<int>{}), std::less<>());
    SortingHeap<int>::SelfEnumerator en(&heap);
    engine::LogCapture log;
    EXPECT_FALSE(en.MoveNext());
    EXPECT_FALSE(en.MoveNext());
    // Stepping an enumerator over an empty heap is an ordinary end of reading and leaves no line,
    // while Peek and Pop below report an error.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(heap.Peek(), 0);
    EXPECT_EQ(heap.Pop(), 0);
    EXPECT_EQ(heap.Size(), 0);
    // One line for Peek and one for Pop; each returns the default value 0 and leaves the size at
    // 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "empty heap"), 2);
}

TEST(LinqSort, SortingPairComparesByKey) {
    using Pair = LinqExtensions::SortingPair<const char*, int>;
    // A difference works as a three-way result for keys this small: 1 - 9 = -8 is below zero. Keys
    // far apart could overflow the subtraction.
    const auto threeWay = [](const int& a, const int& b) { return a - b; };
    const Pair low(1, "low", threeWay);
    const Pair high(9, "high", threeWay);
    EXPECT_LT(low.CompareTo(high), 0);
    EXPECT_GT(high.CompareTo(low), 0);
    // The values differ and the keys are equal, so the pairs count as equal: the value plays no
    // part.
    EXPECT_EQ(low.CompareTo(Pair(1, "other", threeWay)), 0);
    EXPECT_STREQ(high.Value(), "high");
    // Without a comparison function the keys fall back to their own order, here 2 before 3.
    EXPECT_LT(Pair(2, "a", nullptr).CompareTo(Pair(3, "b", nullptr)), 0);
}

}  // namespace
}  // namespace game

// The game's sequence queries: eager queries, lazy operators and sorting over Seq<T>.
//
// Call sites read left to right:
//     From(houses).Where([](House* h) { return h->IsFree(); }).ToList();
// From() takes a container (read in place), a temporary container (moved in), a braced list,
// or a pointer to a container that may be null (an absent sequence). The eager queries read
// the source at the call; the lazy operators only make a sequence, and each enumeration of it
// reads its sources again from the start.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "game/core/Seq.h"
#include "game/core/SeqSources.h"
#include "game/core/SortingHeap.h"

namespace game {

class LinqExtensions {
public:
    // Arrays up to this length are bubble-sorted (stable), longer ones quicksorted.
    static constexpr int MaxBubbleSortSize = 100;

    template <class T>
    static Seq<T> Empty() {
        return Seq<T>(std::make_shared<linq_detail::EmptySource<T>>());
    }

    // 0, 1, ..., count - 1.
    static Seq<int> Range(int count) {
        return Seq<int>(std::make_shared<linq_detail::RangeSource>(count));
    }

    // A uniformly drawn element of an indexed list; the default for an empty or absent list,
    // without a log line.
    template <class C>
    requires std::ranges::random_access_range<const C> && std::ranges::sized_range<const C>
    static std::ranges::range_value_t<const C> RandomElement(const C& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        if (count == 0) return {};
        return *(std::ranges::begin(list) + engine::Random::Range(0, count));
    }
    template <class C>
    static std::ranges::range_value_t<const C> RandomElement(const C* list) {
        if (list == nullptr) return {};
        return RandomElement(*list);
    }

    // A value with a key, ordered by the key through a three-way comparer (negative, 0,
    // positive). Without a comparer the key's natural order is used.
    template <class T, class TKey>
    class SortingPair {
    public:
        using Comparer = std::function<int(const TKey&, const TKey&)>;
        SortingPair(TKey key, T value, Comparer comparer)
            : value_(std::move(value)), key(std::move(key)), comparer(std::move(comparer)) {}
        const T& Value() const { return value_; }
        int CompareTo(const SortingPair& other) const {
            if (!comparer) return linq_detail::Compare(key, other.key);
            return comparer(key, other.key);
        }

    private:
        T value_;
        TKey key;
        Comparer comparer;
    };

private:
    template <class T>
    friend class Seq;

    // Stable: equal elements are never swapped. Each pass ends where the previous one last
    // swapped, and a pass that swapped nothing past the first pair ends the sort.
    template <class T, class L>
    static void BubbleSort(std::vector<T>& elements, L& lessFunc) {
        int bound = static_cast<int>(elements.size()) - 1;
        while (bound >= 1) {
            int last = 0;
            for (int i = 0; i < bound; ++i) {
                if (lessFunc(elements[i + 1], elements[i])) {
                    std::swap(elements[i], elements[i + 1]);
                    last = i;
                }
            }
            if (last == 0) return;
            bound = last;
        }
    }

    // Hoare partition around the middle element; recursion on the left part only. The test is
    // asked once per scan step, and a strict test stops both scans inside the part by itself.
    // The index bounds, checked after the test so that they never change how often it is asked,
    // are a guard against a test that is not strict (a <= b) or not even consistent: such a test
    // orders nothing reliably, but the part still shrinks every round and no read leaves it.
    template <class T, class L>
    static void QuickSort(std::vector<T>& elements, int left, int right, L& lessFunc) {
        for (;;) {
            int i = left;
            int j = right;
            const T pivot = elements[left + (right - left) / 2];
            while (i <= j) {
                while (lessFunc(elements[i], pivot) && i < right) ++i;
                while (lessFunc(pivot, elements[j]) && j > left) --j;
                if (i <= j) {
                    std::swap(elements[i], elements[j]);
                    ++i;
                    --j;
                }
            }
            if (left < j) QuickSort(elements, left, j, lessFunc);
            if (i >= right) return;
            left = i;
        }
    }
};

template <class T>
bool Seq<T>::LogIfNull() const {
    if (source_) return false;
    linq_detail::LogNullEnumerable();
    return true;
}

// Collections copy themselves without running any callback.
template <class T>
bool Seq<T>::CopyIfCollection(std::vector<T>& out) const {
    if (source_->Kind() == SeqKind::Sequence) return false;
    source_->CopyTo(out);
    return true;
}

template <class T>
std::unique_ptr<Enumerator<T>> Seq<T>::GetEnumerator() const {
    if (!source_) return std::make_unique<linq_detail::NullEnumerator<T>>();
    return source_->GetEnumerator();
}

// ---- eager queries ----

template <class T>
bool Seq<T>::Any() const {
    if (LogIfNull()) return false;
    return GetEnumerator()->MoveNext();
}

template <class T>
template <class P>
bool Seq<T>::Any(P func) const {
    if (LogIfNull()) return false;
    auto en = GetEnumerator();
    while (en->MoveNext()) {
        if (func(en->Current())) return true;
    }
    return false;
}

template <class T>
template <class P>
bool Seq<T>::All(P func) const {
    if (LogIfNull()) return false;
    auto en = GetEnumerator();
    while (en->MoveNext()) {
        if (!func(en->Current())) return false;
    }
    return true;
}

template <class T>
int Seq<T>::Count() const {
    if (LogIfNull()) return 0;
    if (source_->Kind() != SeqKind::Sequence) return source_->CollectionCount();
    int n = 0;
    for (auto en = GetEnumerator(); en->MoveNext();) ++n;
    return n;
}

template <class T>
template <class P>
int Seq<T>::Count(P checker) const {
    if (LogIfNull()) return 0;
    int n = 0;
    for (auto en = GetEnumerator(); en->MoveNext();) {
        if (checker(en->Current())) ++n;
    }
    return n;
}

template <class T>
bool Seq<T>::Contains(const T& value) const {
    return Any([&value](const T& x) { return x == value; });
}

template <class T>
T Seq<T>::FirstOrDefault() const {
    if (LogIfNull()) return T{};
    auto en = GetEnumerator();
    if (en->MoveNext()) return en->Current();
    return T{};
}

template <class T>
template <class P>
T Seq<T>::FirstOrDefault(P func) const {
    if (LogIfNull()) return T{};
    for (auto en = GetEnumerator(); en->MoveNext();) {
        if (func(en->Current())) return en->Current();
    }
    return T{};
}

template <class T>
T Seq<T>::LastOrDefault() const {
    if (LogIfNull()) return T{};
    if (source_->Kind() == SeqKind::Indexed) {
        const int n = source_->CollectionCount();
        return n > 0 ? *source_->Item(n - 1) : T{};
    }
    std::optional<T> last;
    for (auto en = GetEnumerator(); en->MoveNext();) last.emplace(en->Current());
    return last ? std::move(*last) : T{};
}

template <class T>
template <class P>
T Seq<T>::LastOrDefault(P func) const {
    if (LogIfNull()) return T{};
    if (source_->Kind() == SeqKind::Indexed) {
        for (int i = source_->CollectionCount() - 1; i >= 0; --i) {
            const T& x = *source_->Item(i);
            if (func(x)) return x;
        }
        return T{};
    }
    std::optional<T> last;
    for (auto en = GetEnumerator(); en->MoveNext();) {
        if (func(en->Current())) last.emplace(en->Current());
    }
    return last ? std::move(*last) : T{};
}

// Ties keep the earlier element. The key is asked afresh for both sides of every comparison.
template <class T>
template <class Key>
T Seq<T>::Extreme(int sign, Key key) const {
    if (LogIfNull()) return T{};
    auto en = GetEnumerator();
    std::optional<T> best;
    while (en->MoveNext()) {
        const T& x = en->Current();
        if constexpr (linq_detail::Nullable<T>) {
            if (linq_detail::IsAbsent(x)) continue;
        }
        if (!best) {
            best.emplace(x);
        } else if (sign * linq_detail::Compare(key(x), key(*best)) > 0) {
            best.emplace(x);
        }
    }
    return best ? std::move(*best) : T{};
}

template <class T>
T Seq<T>::Max() const {
    return Extreme(1, [](const T& x) -> const T& { return x; });
}

template <class T>
template <class S>
T Seq<T>::Max(S selector) const {
    return Extreme(1, selector);
}

template <class T>
T Seq<T>::Min() const {
    return Extreme(-1, [](const T& x) -> const T& { return x; });
}

template <class T>
template <class S>
T Seq<T>::Min(S selector) const {
    return Extreme(-1, selector);
}

template <class T>
template <class F>
T Seq<T>::Aggregate(F aggregator) const {
    if (LogIfNull()) return T{};
    auto en = GetEnumerator();
    if (!en->MoveNext()) return T{};
    T running = en->Current();
    while (en->MoveNext()) running = aggregator(running, en->Current());
    return running;
}

template <class T>
T Seq<T>::Sum() const {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "Sum needs numbers");
    return Sum([](const T& x) { return x; });
}

template <class T>
template <class S>
auto Seq<T>::Sum(S summator) const {
    using R = std::decay_t<std::invoke_result_t<S&, const T&>>;
    static_assert(std::is_arithmetic_v<R> && !std::is_same_v<R, bool>, "Sum needs numbers");
    R sum = 0;
    if (LogIfNull()) return sum;
    for (auto en = GetEnumerator(); en->MoveNext();) {
        sum = linq_detail::AddWrapping(sum, summator(en->Current()));
    }
    return sum;
}

template <class T>
template <class A>
void Seq<T>::Do(A action) const {
    if (LogIfNull()) return;
    int index = 0;
    for (auto en = GetEnumerator(); en->MoveNext();) {
        if constexpr (std::is_invocable_v<A&, const T&, int>) {
            action(en->Current(), index++);
        } else {
            action(en->Current());
        }
    }
}

// A collection is copied as it stands. Anything else is read twice to its end, once to count
// and once to copy, so the callbacks of a lazy source run twice for every source element. A
// second reading that yields a different number of elements gives an array of the second
// reading's length, at most the first count: what comes past it is read but not kept.
template <class T>
std::vector<T> Seq<T>::ToArray() const {
    std::vector<T> out;
    if (LogIfNull()) return out;
    if (CopyIfCollection(out)) return out;
    const auto n = static_cast<std::size_t>(Count());
    out.reserve(n);
    for (auto en = GetEnumerator(); en->MoveNext();) {
        if (out.size() < n) out.push_back(en->Current());
    }
    return out;
}

template <class T>
std::vector<T> Seq<T>::ToList() const {
    std::vector<T> out;
    if (LogIfNull()) return out;
    if (CopyIfCollection(out)) return out;
    for (auto en = GetEnumerator(); en->MoveNext();) out.push_back(en->Current());
    return out;
}

namespace linq_detail {
void LogRepeatedKey();
}

template <class T>
template <class Map, class K, class V>
auto Seq<T>::ToDictionary(K key, V value) const {
    using Key = std::decay_t<std::invoke_result_t<K&, const T&>>;
    using Value = std::decay_t<std::invoke_result_t<V&, const T&>>;
    using Result = std::conditional_t<std::is_void_v<Map>, std::unordered_map<Key, Value>, Map>;
    Result map;
    if (LogIfNull()) return map;
    for (auto en = GetEnumerator(); en->MoveNext();) {
        const T& x = en->Current();
        if (!map.emplace(key(x), value(x)).second) {
            // A repeated key is the caller's mistake; no half-built map is handed out.
            linq_detail::LogRepeatedKey();
            return Result();
        }
    }
    return map;
}

template <class T>
Seq<T> Seq<T>::Reverse() const {
    if (LogIfNull()) return Seq();
    std::vector<T> list = ToList();
    std::reverse(list.begin(), list.end());
    return From(std::move(list));
}

// ---- lazy operators ----

template <class T>
template <class F>
auto Seq<T>::Select(F func) const {
    using Node = linq_detail::SelectNode<T, F>;
    return Seq<typename Node::R>(std::make_shared<Node>(*this, std::move(func)));
}

template <class T>
template <class P>
Seq<T> Seq<T>::Where(P func) const {
    return Seq(std::make_shared<linq_detail::PassNode<T, P, linq_detail::WhereStep>>(
        *this, std::move(func)));
}

template <class T>
template <class F>
auto Seq<T>::SelectMany(F selector) const {
    using Node = linq_detail::SelectManyNode<T, F>;
    return Seq<typename Node::U>(std::make_shared<Node>(*this, std::move(selector)));
}

template <class T>
template <class U>
Seq<U*> Seq<T>::OfType() const {
    static_assert(std::is_pointer_v<T>, "OfType reads sequences of object pointers");
    return Seq<U*>(std::make_shared<linq_detail::CastIterator<T, U, false>>(*this));
}

template <class T>
template <class U>
Seq<U*> Seq<T>::Cast() const {
    static_assert(std::is_pointer_v<T>, "Cast reads sequences of object pointers");
    if (LogIfNull()) return LinqExtensions::Empty<U*>();
    if constexpr (std::is_same_v<T, U*>) {
        return *this;
    } else {
        return Seq<U*>(std::make_shared<linq_detail::CastIterator<T, U, true>>(*this));
    }
}

template <class T>
template <class A>
Seq<T> Seq<T>::DoLazy(A action) const {
    return Seq(std::make_shared<linq_detail::PassNode<T, A, linq_detail::DoLazyStep>>(
        *this, std::move(action)));
}

// A negative count takes nothing, as 0 does.
template <class T>
Seq<T> Seq<T>::Take(int n) const {
    return Seq(std::make_shared<linq_detail::PassNode<T, int, linq_detail::TakeStep>>(
        *this, std::max(n, 0)));
}

template <class T>
template <class P>
Seq<T> Seq<T>::TakeWhile(P predicate) const {
    return Seq(std::make_shared<linq_detail::PassNode<T, P, linq_detail::TakeWhileStep>>(
        *this, std::move(predicate)));
}

// Checked at the call, unlike the other operators; a count of 0 or less skips nothing and
// hands back this very sequence.
template <class T>
Seq<T> Seq<T>::Skip(int n) const {
    if (LogIfNull()) return Seq();
    if (n <= 0) return *this;
    return Seq(std::make_shared<linq_detail::SkipIterator<T>>(*this, n));
}

template <class T>
template <class P>
Seq<T> Seq<T>::SkipWhile(P predicate) const {
    return Seq(std::make_shared<linq_detail::PassNode<T, P, linq_detail::SkipWhileStep>>(
        *this, std::move(predicate)));
}

template <class T>
Seq<T> Seq<T>::Union(const Seq& other) const {
    return Seq(std::make_shared<linq_detail::UnionNode<T>>(*this, other));
}

template <class T>
Seq<T> Seq<T>::Union(const T& value) const {
    return Union(From(std::vector<T>{value}));
}

template <class T>
template <class U, class F>
auto Seq<T>::Zip(const Seq<U>& other, F selector) const {
    using Node = linq_detail::ZipNode<T, U, F>;
    return Seq<typename Node::R>(std::make_shared<Node>(*this, other, std::move(selector)));
}

template <class T>
template <class I, class OK, class IK, class R>
auto Seq<T>::Join(const Seq<I>& inner, OK outerKeySelector, IK innerKeySelector,
                  R resultSelector) const {
    using Node = linq_detail::JoinNode<T, I, OK, IK, R>;
    return Seq<typename Node::R>(std::make_shared<Node>(*this, inner, std::move(outerKeySelector),
                                                        std::move(innerKeySelector),
                                                        std::move(resultSelector)));
}

template <class T>
template <class K>
Seq<T> Seq<T>::DistinctBy(K keySelector) const {
    using Step = linq_detail::DistinctByStep<std::decay_t<std::invoke_result_t<K&, const T&>>>;
    return Seq(std::make_shared<linq_detail::PassNode<T, K, Step>>(*this, std::move(keySelector)));
}

// ---- sorting ----

template <class T>
template <class L>
Seq<T> Seq<T>::SortBy(L lessFunc, bool byHeap) const {
    return SortInternal(std::move(lessFunc), false, byHeap);
}

template <class T>
template <class L>
Seq<T> Seq<T>::SortByDescending(L lessFunc, bool byHeap) const {
    return SortInternal(std::move(lessFunc), true, byHeap);
}

template <class T>
template <class L>
Seq<T> Seq<T>::SortInternal(L lessFunc, bool descending, bool heap) const {
    if (LogIfNull()) return Seq();
    std::function<bool(const T&, const T&)> test;
    if (descending) {
        test = [lessFunc](const T& a, const T& b) { return lessFunc(b, a); };
    } else {
        test = std::move(lessFunc);
    }
    if (heap) return Seq(std::make_shared<SortingHeap<T>>(*this, std::move(test)));
    std::vector<T> copy = ToArray();
    const int length = static_cast<int>(copy.size());
    if (length > LinqExtensions::MaxBubbleSortSize) {
        LinqExtensions::QuickSort(copy, 0, length - 1, test);
    } else {
        LinqExtensions::BubbleSort(copy, test);
    }
    return From(std::move(copy));
}

}  // namespace game

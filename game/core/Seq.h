// Sequences: the lazy, possibly absent value type the game's queries work on.
// Include "game/core/LinqExtensions.h" to use them; this header only declares the shape.
//
// A Seq<T> is a handle on a source (a container, a lazy operator, a sorted copy, a heap order).
// A default-made Seq is absent, the counterpart of a null sequence: every query on it writes
// "Enumerable is null." to the log and returns its default. Each reading begins a fresh
// enumeration; destroying the enumeration closes it and every enumeration it holds.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class T>
class Seq;

// One reading of a sequence.
template <class T>
class Enumerator {
public:
    virtual ~Enumerator() = default;
    // Advances to the next element; false once there is none, and false on every call after.
    virtual bool MoveNext() = 0;
    // The element reached by the last MoveNext that returned true.
    virtual const T& Current() const = 0;
};

// What a source can do besides being enumerated; the queries take shortcuts on the last two.
enum class SeqKind {
    Sequence,    // only enumeration
    Collection,  // knows its count and copies itself without running any callback
    Indexed,     // a collection read by position as well
};

template <class T>
class SeqSource : public std::enable_shared_from_this<SeqSource<T>> {
public:
    virtual ~SeqSource() = default;
    virtual std::unique_ptr<Enumerator<T>> GetEnumerator() = 0;
    virtual SeqKind Kind() const { return SeqKind::Sequence; }
    // Collections and indexed sources only.
    virtual int CollectionCount() const { return 0; }
    virtual void CopyTo(std::vector<T>& out) const {}
    // Indexed sources only; index in [0, CollectionCount()).
    virtual const T* Item(int index) const { return nullptr; }

protected:
    // Enumerations hold this so a lazy chain made as a temporary outlives its readers.
    std::shared_ptr<const void> KeepAlive() { return this->weak_from_this().lock(); }
};

namespace linq_detail {

void LogNullEnumerable();

template <class T>
struct IsSeq : std::false_type {};
template <class T>
struct IsSeq<Seq<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Types whose values can be absent. Handle types join through their element_type and a null
// test; anything else can opt in by specialising NullableElement.
template <class T>
struct NullableElement
    : std::bool_constant<std::is_pointer_v<T> || IsOptional<T>::value ||
                         (requires {
    typename T::element_type;
} && requires(const T& v) {
    v == nullptr;
    static_cast<bool>(v);
})> {};

template <class T>
concept Nullable = NullableElement<T>::value;

template <class T>
bool IsAbsent(const T& v) {
    if constexpr (IsOptional<T>::value) {
        return !v.has_value();
    } else if constexpr (Nullable<T>) {
        return v == nullptr;
    } else {
        return false;
    }
}

template <class>
inline constexpr bool kAlwaysFalse = false;

// The natural order: absent before present, pointers and handles by what they point at,
// everything else by its less-than.
template <class K>
int Compare(const K& a, const K& b) {
    if constexpr (Nullable<K>) {
        const bool aAbsent = IsAbsent(a);
        const bool bAbsent = IsAbsent(b);
        if (aAbsent || bAbsent) return aAbsent == bAbsent ? 0 : (aAbsent ? -1 : 1);
        return Compare(*a, *b);
    } else if constexpr (requires { a < b; }) {
        return a < b ? -1 : (b < a ? 1 : 0);
    } else {
        static_assert(kAlwaysFalse<K>, "this type has no natural order; pass a selector");
        return 0;
    }
}

// Integer sums wrap in two's complement; going through the unsigned type keeps that defined.
template <class R, class V>
R AddWrapping(R sum, const V& value) {
    if constexpr (std::is_integral_v<R>) {
        using U = std::make_unsigned_t<R>;
        return static_cast<R>(static_cast<U>(sum) + static_cast<U>(static_cast<R>(value)));
    } else {
        return static_cast<R>(sum + static_cast<R>(value));
    }
}

}  // namespace linq_detail

template <class T>
class Seq {
public:
    using value_type = T;

    // An absent sequence.
    Seq() = default;
    explicit Seq(std::shared_ptr<SeqSource<T>> source) : source_(std::move(source)) {}

    bool IsNull() const { return !source_; }
    // Whether both handles read the very same sequence object.
    bool SameAs(const Seq& other) const { return source_ == other.source_; }
    SeqSource<T>* Source() const { return source_.get(); }

    // A new enumeration; over an absent sequence it logs at its first step and yields nothing.
    std::unique_ptr<Enumerator<T>> GetEnumerator() const;

    // Range-for support: one enumeration per loop, closed when the loop ends.
    struct Sentinel {};
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(std::unique_ptr<Enumerator<T>> en) : en_(std::move(en)) { Advance(); }
        const T& operator*() const { return en_->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(Sentinel) const { return !en_; }

    private:
        void Advance() {
            if (en_ && !en_->MoveNext()) en_.reset();
        }
        std::unique_ptr<Enumerator<T>> en_;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Sentinel end() const { return {}; }

    // Eager queries: they read the source when called.
    bool Any() const;
    template <class P>
    bool Any(P func) const;
    template <class P>
    bool All(P func) const;
    int Count() const;
    template <class P>
    int Count(P checker) const;
    bool Contains(const T& value) const;
    T FirstOrDefault() const;
    template <class P>
    T FirstOrDefault(P func) const;
    T LastOrDefault() const;
    template <class P>
    T LastOrDefault(P func) const;
    T Max() const;
    template <class S>
    T Max(S selector) const;
    T Min() const;
    template <class S>
    T Min(S selector) const;
    template <class F>
    T Aggregate(F aggregator) const;
    T Sum() const;
    template <class S>
    auto Sum(S summator) const;
    template <class A>
    void Do(A action) const;
    std::vector<T> ToArray() const;
    std::vector<T> ToList() const;
    // Map defaults to std::unordered_map of the selectors' result types.
    template <class Map = void, class K, class V>
    auto ToDictionary(K key, V value) const;
    Seq Reverse() const;

    // Lazy operators: they only make a sequence; the work happens while it is read.
    template <class F>
    auto Select(F func) const;
    template <class P>
    Seq Where(P func) const;
    template <class F>
    auto SelectMany(F selector) const;
    template <class U>
    Seq<U*> OfType() const;
    template <class U>
    Seq<U*> Cast() const;
    template <class A>
    Seq DoLazy(A action) const;
    Seq Take(int n) const;
    template <class P>
    Seq TakeWhile(P predicate) const;
    Seq Skip(int n) const;
    template <class P>
    Seq SkipWhile(P predicate) const;
    Seq Union(const Seq& other) const;
    Seq Union(const T& value) const;
    template <class U, class F>
    auto Zip(const Seq<U>& other, F selector) const;
    template <class I, class OK, class IK, class R>
    auto Join(const Seq<I>& inner, OK outerKeySelector, IK innerKeySelector,
              R resultSelector) const;
    template <class K>
    Seq DistinctBy(K keySelector) const;

    // Sorting by a strict less-than test: a sorted copy, or with byHeap a heap order that sorts
    // as it is read (and is used up by reading).
    template <class L>
    Seq SortBy(L lessFunc, bool byHeap = false) const;
    template <class L>
    Seq SortByDescending(L lessFunc, bool byHeap = false) const;

private:
    // Writes the absent-sequence line when this sequence is absent.
    bool LogIfNull() const;
    bool CopyIfCollection(std::vector<T>& out) const;
    template <class L>
    Seq SortInternal(L lessFunc, bool descending, bool heap) const;
    template <class Key>
    T Extreme(int sign, Key key) const;

    std::shared_ptr<SeqSource<T>> source_;
};

}  // namespace game

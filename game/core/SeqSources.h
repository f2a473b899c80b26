// The sources behind sequences: containers (referenced or owned) and the lazy operators.
// Part of "game/core/LinqExtensions.h"; not meant to be included on its own.
#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/core/Seq.h"

namespace game {

namespace linq_detail {

// Turns containers, counts and other sequences into sources read one element at a time. A source
// holds the inputs and functions; GetEnumerator makes a reader with its own position. The work
// happens in MoveNext, and Current gives what that step found, so read it only after a step that
// returned true. Single-input operators go through UnaryEnumerator, which opens the input at the
// first step and closes it at the end; those that pass elements through unchanged add just a step
// struct to PassNode. From chooses how a container is held, and SelectManyNode calls it again on
// its selector's results.
template <class C>
using ElementOf = std::ranges::range_value_t<const C>;

// A container read through a pointer (it must outlive the sequence) or held by value.
// Enumerations take the container as it is when they start, so a list that grew since the
// sequence was made is read with its new elements.
template <class C, bool Owning>
class ContainerSource final : public SeqSource<ElementOf<C>> {
public:
    using T = ElementOf<C>;
    using Ref = std::ranges::range_reference_t<const C>;
    // Elements the container hands out by reference are read in place; others are copied.
    static constexpr bool kInPlace =
        std::is_lvalue_reference_v<Ref> && std::is_same_v<std::remove_cvref_t<Ref>, T>;
    static constexpr bool kSized = std::ranges::sized_range<const C>;
    // Item returns a pointer to the element, so indexing needs elements that lie in memory as well
    // as random access. A std::vector<int> is indexed; std::vector<bool>, whose const form yields
    // plain bools, is sized only; std::forward_list is neither.
    static constexpr bool kIndexed =
        kInPlace && kSized && std::ranges::random_access_range<const C>;

    // The requires clauses leave one constructor per form: the borrowing one stores just the
    // address, the owning one moves the container in.
    explicit ContainerSource(const C& c) requires(!Owning) : c_(&c) {}
    explicit ContainerSource(C&& c) requires Owning : c_(std::move(c)) {}

    std::unique_ptr<Enumerator<T>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), Get());
    }
    // The branches run from most to least capable, so the first that holds is the strongest kind
    // this container supports.
    SeqKind Kind() const override {
        if constexpr (kIndexed) return SeqKind::Indexed;
        if constexpr (kSized) return SeqKind::Collection;
        return SeqKind::Sequence;
    }
    // The size is asked afresh at each call. An unsized container also gives 0, so 0 proves
    // emptiness only when Kind is not Sequence.
    int CollectionCount() const override {
        if constexpr (kSized) return static_cast<int>(std::ranges::size(Get()));
        return 0;
    }
    // Replaces what out held. For an unsized container or an element type that can't be copied, it
    // does nothing and out keeps its old contents.
    void CopyTo(std::vector<T>& out) const override {
        if constexpr (kSized && std::is_copy_constructible_v<T>) {
            out.clear();
            out.reserve(std::ranges::size(Get()));
            for (auto&& x : Get()) out.push_back(x);
        }
    }
    // The index is not checked: the caller keeps it from 0 to size - 1. The pointer leads into the
    // container itself, so it lasts no longer than the element stays where it is.
    const T* Item(int index) const override {
        if constexpr (kIndexed) return &*(std::ranges::begin(Get()) + index);
        return nullptr;
    }

private:
    const C& Get() const {
        if constexpr (Owning) {
            return c_;
        } else {
            return *c_;
        }
    }

    // Walks the container with its own iterators. The container must not be changed during a walk
    // in a way that invalidates them, such as a vector reallocating.
    class En final : public Enumerator<T> {
    public:
        En(std::shared_ptr<const void> keep, const C& c) : keep_(std::move(keep)), c_(c) {}
        bool MoveNext() override {
            // Once the end is reached it stays reached; without this test a further call would
            // increment an end iterator.
            if (done_) return false;
            if (!started_) {
                // The begin iterator is taken here and not in the constructor, so changes made
                // between GetEnumerator and the first step are still seen.
                it_ = std::ranges::begin(c_);
                started_ = true;
            } else {
                ++it_;
            }
            if (it_ == std::ranges::end(c_)) {
                done_ = true;
                return false;
            }
            // An element handed out by value would vanish after this statement, so it is stored to
            // let Current return a reference. The next step overwrites it.
            if constexpr (!kInPlace) copy_.emplace(*it_);
            return true;
        }
        const T& Current() const override {
            if constexpr (kInPlace) {
                return *it_;
            } else {
                return *copy_;
            }
        }

    private:
        // Keeps the source alive, and with it an owned container, even if the last sequence over
        // it is dropped mid-walk. A borrowed container is not kept alive by this.
        std::shared_ptr<const void> keep_;
        const C& c_;
        std::ranges::iterator_t<const C> it_{};
        bool started_ = false;
        bool done_ = false;
        [[no_unique_address]] std::conditional_t<kInPlace, std::nullptr_t, std::optional<T>>
            copy_{};
    };

    std::conditional_t<Owning, C, const C*> c_;
};

// Over an absent sequence: the log line at the first step, then nothing.
template <class T>
class NullEnumerator final : public Enumerator<T> {
public:
    bool MoveNext() override {
        if (!done_) LogNullEnumerable();
        done_ = true;
        return false;
    }
    // Never read: no step succeeds.
    const T& Current() const override { return *static_cast<const T*>(nullptr); }

private:
    bool done_ = false;
};

// A sequence that is present but has no elements. Unlike an absent one, reading it logs nothing.
template <class T>
class EmptySource final : public SeqSource<T> {
public:
    std::unique_ptr<Enumerator<T>> GetEnumerator() override { return std::make_unique<En>(); }

private:
    class En final : public Enumerator<T> {
    public:
        bool MoveNext() override { return false; }
        const T& Current() const override { return *static_cast<const T*>(nullptr); }
    };
};

// Counts up from zero: a count of 3 gives 0, 1, 2, and a count of zero or less gives nothing.
class RangeSource final : public SeqSource<int> {
public:
    explicit RangeSource(int count) : count_(count) {}
    std::unique_ptr<Enumerator<int>> GetEnumerator() override {
        return std::make_unique<En>(count_);
    }

private:
    class En final : public Enumerator<int> {
    public:
        explicit En(int count) : count_(count) {}
        bool MoveNext() override {
            // next_ stops at count_, so calls after the end keep returning false.
            if (next_ >= count_) return false;
            current_ = next_++;
            return true;
        }
        const int& Current() const override { return current_; }

    private:
        int count_;
        int next_ = 0;
        int current_ = 0;
    };
    int count_;
};

// Shared by the single-source operators: the source enumeration is begun at the first step
// (an absent source logs then and ends), and closed as soon as the operator ends.
template <class Node, class S, class T>
class UnaryEnumerator : public Enumerator<T> {
public:
    UnaryEnumerator(std::shared_ptr<const void> keep, Node* node)
        : keep_(std::move(keep)), node_(node) {}

    // False when the enumeration has ended (or ends now for an absent source).
    bool Begin() {
        // The ended test comes first because started_ stays true after the end; in the other order
        // a finished enumeration would go on to read the closed source.
        if (done_) return false;
        if (started_) return true;
        started_ = true;
        if (node_->source.IsNull()) {
            LogNullEnumerable();
            done_ = true;
            return false;
        }
        src_ = node_->source.GetEnumerator();
        return true;
    }
    // Reads the next source element; ends the enumeration when there is none.
    bool Read() {
        // Needs an open source, so call it only after Begin has returned true, and not again
        // within the same step once it has returned false.
        if (src_->MoveNext()) return true;
        return Finish();
    }
    bool Finish() {
        done_ = true;
        // Destroys the source's enumerator, and with it whatever Src() referred to. Returning
        // false lets a step end the enumeration with a single return statement.
        src_.reset();
        return false;
    }
    const S& Src() const { return src_->Current(); }

protected:
    // node_ is a raw pointer that stays valid through this handle. Being declared before src_, the
    // handle is released after the source's enumerator is gone.
    std::shared_ptr<const void> keep_;
    Node* node_;

private:
    std::unique_ptr<Enumerator<S>> src_;
    bool started_ = false;
    bool done_ = false;
};

// The operators that hand out their source's own elements (filters, counters, hooks) differ
// only in their step: it holds one enumeration's counters and, reading through that
// enumeration, decides whether there is a next element.
template <class T, class Param, class Step>
class PassNode final : public SeqSource<T> {
public:
    PassNode(Seq<T> src, Param p) : source(std::move(src)), param(std::move(p)) {}
    std::unique_ptr<Enumerator<T>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<T> source;
    // Shared by every enumeration of this node and passed to the step by reference, so a function
    // object that changes its own state carries that state from one reading to the next.
    Param param;

private:
    class En final : public UnaryEnumerator<PassNode, T, T> {
    public:
        using UnaryEnumerator<PassNode, T, T>::UnaryEnumerator;
        bool MoveNext() override { return this->Begin() && step_.Next(this->node_->param, *this); }
        const T& Current() const override { return this->Src(); }

    private:
        // Made new with each enumerator, so counters and known keys start afresh whenever the
        // sequence is read again.
        Step step_;
    };
};

struct WhereStep {
    // Counts the elements tested, not those passed: keeping even indexes of 5, 6, 7 tests 0, 1, 2
    // and yields 5 and 7.
    int index = 0;
    template <class P, class R>
    bool Next(P& func, R& r) {
        while (r.Read()) {
            // A predicate callable both with and without an index gets the index.
            if constexpr (std::is_invocable_v<P&, decltype(r.Src()), int>) {
                if (func(r.Src(), index++)) return true;
            } else {
                if (func(r.Src())) return true;
            }
        }
        return false;
    }
};

// The action runs as each element is read, before the caller sees it. Nothing runs until the
// sequence is read, and reading it twice runs the action twice.
struct DoLazyStep {
    template <class A, class R>
    bool Next(A& action, R& r) {
        if (!r.Read()) return false;
        action(r.Src());
        return true;
    }
};

// The element after the last one taken is still read: the count is checked after reading.
struct TakeStep {
    int read = 0;
    template <class R>
    bool Next(int count, R& r) {
        if (!r.Read()) return false;
        // With a count of 2 over 5, 6, 7, the third step reads 7, finds read at 2 and closes the
        // source. A count of 0 still reads one element before ending.
        if (read == count) return r.Finish();
        ++read;
        return true;
    }
};

struct TakeWhileStep {
    template <class P, class R>
    bool Next(P& predicate, R& r) {
        if (!r.Read()) return false;
        // The first failing element is read but not yielded, and the source closes at once: with x
        // < 3, the elements 1, 5, 2 yield just 1, and 2 is never read.
        if (!predicate(r.Src())) return r.Finish();
        return true;
    }
};

struct SkipStep {
    int dropped = 0;
    template <class R>
    bool Next(int count, R& r) {
        // dropped persists between steps, so the dropping happens once. Skipping 2 of 5, 6, 7
        // reads 5 and 6 in the first step and yields 7; later steps go straight to the final read.
        // A source shorter than the count ends inside the loop.
        for (; dropped < count; ++dropped) {
            if (!r.Read()) return false;
        }
        return r.Read();
    }
};

// The lazy sequence Skip returns: the first n elements dropped, the rest yielded.
template <class T>
using SkipIterator = PassNode<T, int, SkipStep>;

// Once an element fails the predicate, it and everything after it pass unasked.
struct SkipWhileStep {
    bool yielding = false;
    template <class P, class R>
    bool Next(P& predicate, R& r) {
        while (r.Read()) {
            // With x < 3, the elements 1, 5, 2 yield 5 and then 2: yielding is tested first, so
            // the predicate is not called for 2.
            if (yielding || !predicate(r.Src())) {
                yielding = true;
                return true;
            }
        }
        return false;
    }
};

template <class Key>
struct DistinctByStep {
    // Grows by one key per distinct element and lives as long as the enumeration. Key needs a
    // std::hash and equality.
    std::unordered_set<Key> knownKeys;
    template <class K, class R>
    bool Next(K& keySelector, R& r) {
        while (r.Read()) {
            // insert reports whether the key was new, so the first element with a given key passes
            // and later ones are dropped. Source order is kept.
            if (knownKeys.insert(keySelector(r.Src())).second) return true;
        }
        return false;
    }
};

// Finds what the selector returns, with references and const stripped so the result can be stored.
// conditional_t picks the invoke_result before ::type is asked for, so the call form that doesn't
// fit causes no error. The index form wins when both fit.
template <class S, class F>
struct SelectResult {
    static constexpr bool kIndexed = std::is_invocable_v<F&, const S&, int>;
    using Type =
        std::decay_t<typename std::conditional_t<kIndexed, std::invoke_result<F&, const S&, int>,
                                                 std::invoke_result<F&, const S&>>::type>;
};

template <class S, class F>
class SelectNode final : public SeqSource<typename SelectResult<S, F>::Type> {
public:
    using R = typename SelectResult<S, F>::Type;
    SelectNode(Seq<S> src, F f) : source(std::move(src)), func(std::move(f)) {}
    std::unique_ptr<Enumerator<R>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<S> source;
    F func;

private:
    class En final : public UnaryEnumerator<SelectNode, S, R> {
    public:
        using UnaryEnumerator<SelectNode, S, R>::UnaryEnumerator;
        bool MoveNext() override {
            if (!this->Begin() || !this->Read()) return false;
            if constexpr (SelectResult<S, F>::kIndexed) {
                // The result is stored, so the selector runs once per element however often
                // Current is read. The next step replaces it, which ends references to the earlier
                // result.
                current_.emplace(this->node_->func(this->Src(), index_++));
            } else {
                current_.emplace(this->node_->func(this->Src()));
            }
            return true;
        }
        const R& Current() const override { return *current_; }

    private:
        std::optional<R> current_;
        int index_ = 0;
    };
};

void LogBadCast();

// Raw pointers to polymorphic classes only: the game's untyped sequences are of that kind.
template <class S, class U, bool Strict>
class CastIterator final : public SeqSource<U*> {
public:
    explicit CastIterator(Seq<S> src) : source(std::move(src)) {}
    std::unique_ptr<Enumerator<U*>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<S> source;

private:
    class En final : public UnaryEnumerator<CastIterator, S, U*> {
    public:
        using UnaryEnumerator<CastIterator, S, U*>::UnaryEnumerator;
        bool MoveNext() override {
            if (!this->Begin()) return false;
            while (this->Read()) {
                const S& x = this->Src();
                // Gives null both for a null element and for an object that is not a U; the lines
                // below tell the two apart. For a U, a null and then a different object, Strict
                // yields the U and the null, then logs and ends. Otherwise just the U is yielded
                // and reading goes on past the others.
                current_ = dynamic_cast<U*>(x);
                if (current_ != nullptr) return true;
                if constexpr (Strict) {
                    if (x == nullptr) return true;
                    LogBadCast();
                    return this->Finish();
                }
            }
            return false;
        }
        U* const& Current() const override { return current_; }

    private:
        U* current_ = nullptr;
    };
};

// Reads self to its end, then other. Duplicates are kept: 1, 2 followed by 2, 3 reads as 1, 2, 2,
// 3.
template <class T>
class UnionNode final : public SeqSource<T> {
public:
    UnionNode(Seq<T> a, Seq<T> b) : self(std::move(a)), other(std::move(b)) {}
    std::unique_ptr<Enumerator<T>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<T> self;
    Seq<T> other;

private:
    class En final : public Enumerator<T> {
    public:
        En(std::shared_ptr<const void> keep, UnionNode* node)
            : keep_(std::move(keep)), node_(node) {}
        bool MoveNext() override {
            while (part_ < 2) {
                if (!en_) {
                    // The second sequence is opened only when the first has ended. An absent one
                    // is logged when its turn comes and skipped, so the other is still read.
                    const Seq<T>& seq = part_ == 0 ? node_->self : node_->other;
                    if (seq.IsNull()) {
                        LogNullEnumerable();
                        ++part_;
                        continue;
                    }
                    en_ = seq.GetEnumerator();
                }
                if (en_->MoveNext()) return true;
                en_.reset();
                ++part_;
            }
            return false;
        }
        const T& Current() const override { return en_->Current(); }

    private:
        std::shared_ptr<const void> keep_;
        UnionNode* node_;
        std::unique_ptr<Enumerator<T>> en_;
        // 0 while reading self, 1 while reading other, 2 once both are done; at 2 the loop no
        // longer runs and the end is permanent.
        int part_ = 0;
    };
};

template <class S, class U, class F>
class ZipNode final : public SeqSource<std::decay_t<std::invoke_result_t<F&, const S&, const U&>>> {
public:
    using R = std::decay_t<std::invoke_result_t<F&, const S&, const U&>>;
    ZipNode(Seq<S> a, Seq<U> b, F f)
        : self(std::move(a)), other(std::move(b)), selector(std::move(f)) {}
    std::unique_ptr<Enumerator<R>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<S> self;
    Seq<U> other;
    F selector;

private:
    class En final : public Enumerator<R> {
    public:
        En(std::shared_ptr<const void> keep, ZipNode* node) : keep_(std::move(keep)), node_(node) {}
        ~En() override { Finish(); }
        bool MoveNext() override {
            if (done_) return false;
            if (!started_) {
                started_ = true;
                // One absent side ends the whole enumeration before either is opened, with one log
                // line even if both are absent.
                if (node_->self.IsNull() || node_->other.IsNull()) {
                    LogNullEnumerable();
                    return Finish();
                }
                selfEn_ = node_->self.GetEnumerator();
                otherEn_ = node_->other.GetEnumerator();
            }
            // Ends with the shorter side. self steps first, so pairing 1, 2, 3 with 10, 20 reads
            // the 3 before other is found to be at its end.
            if (!selfEn_->MoveNext() || !otherEn_->MoveNext()) return Finish();
            current_.emplace(node_->selector(selfEn_->Current(), otherEn_->Current()));
            return true;
        }
        const R& Current() const override { return *current_; }

    private:
        // Closes other's enumeration before self's.
        bool Finish() {
            done_ = true;
            otherEn_.reset();
            selfEn_.reset();
            return false;
        }
        std::shared_ptr<const void> keep_;
        ZipNode* node_;
        std::unique_ptr<Enumerator<S>> selfEn_;
        std::unique_ptr<Enumerator<U>> otherEn_;
        std::optional<R> current_;
        bool started_ = false;
        bool done_ = false;
    };
};

// Pairs elements whose keys compare equal, by testing every inner element against every outer one.
// Results follow outer order, then inner order: outer keys 1, 2 with inner keys 2, 1, 2 give three
// results, one for the 1 and two for the 2.
template <class O, class I, class OK, class IK, class RS>
class JoinNode final
    : public SeqSource<std::decay_t<std::invoke_result_t<RS&, const O&, const I&>>> {
public:
    using R = std::decay_t<std::invoke_result_t<RS&, const O&, const I&>>;
    JoinNode(Seq<O> o, Seq<I> i, OK ok, IK ik, RS rs)
        : outer(std::move(o)),
          inner(std::move(i)),
          outerKeySelector(std::move(ok)),
          innerKeySelector(std::move(ik)),
          resultSelector(std::move(rs)) {}
    std::unique_ptr<Enumerator<R>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<O> outer;
    Seq<I> inner;
    OK outerKeySelector;
    IK innerKeySelector;
    RS resultSelector;

private:
    class En final : public Enumerator<R> {
    public:
        En(std::shared_ptr<const void> keep, JoinNode* node)
            : keep_(std::move(keep)), node_(node) {}
        bool MoveNext() override {
            if (done_) return false;
            if (!started_) {
                started_ = true;
                const bool innerAbsent = node_->inner.IsNull();
                const bool outerAbsent = node_->outer.IsNull();
                // Both sides are copied whole at the first step, inner before outer, so later
                // changes to the inputs don't show. The copying comes before the absence test: a
                // present side is read even if the other is absent.
                innerArray_ = node_->inner.ToArray();
                outerArray_ = node_->outer.ToArray();
                if (innerAbsent || outerAbsent) return Finish();
            }
            for (; j_ < outerArray_.size(); ++j_, i_ = 0) {
                while (i_ < innerArray_.size()) {
                    // i_ moves on before the comparison, so after a match the next step resumes
                    // with the following inner element. When the inner side is used up, the loop
                    // header advances j_ and sets i_ back to 0.
                    const I& in = innerArray_[i_++];
                    const O& out = outerArray_[j_];
                    // Both key selectors run for each pair tested, not once per element: 2 outer
                    // by 3 inner elements make 6 calls of each, so costly selectors add up.
                    if (node_->innerKeySelector(in) == node_->outerKeySelector(out)) {
                        current_.emplace(node_->resultSelector(out, in));
                        return true;
                    }
                }
            }
            return Finish();
        }
        const R& Current() const override { return *current_; }

    private:
        bool Finish() {
            done_ = true;
            return false;
        }
        std::shared_ptr<const void> keep_;
        JoinNode* node_;
        std::vector<I> innerArray_;
        std::vector<O> outerArray_;
        std::size_t j_ = 0;
        std::size_t i_ = 0;
        std::optional<R> current_;
        bool started_ = false;
        bool done_ = false;
    };
};

}  // namespace linq_detail

// A sequence over a container. An lvalue is read in place (keep it alive while the sequence
// is read); an rvalue is moved into the sequence; a pointer reads as absent when null.
template <class C>
auto From(C&& c) {
    using D = std::remove_cvref_t<C>;
    // A sequence passes through as itself and is not wrapped in another source.
    if constexpr (linq_detail::IsSeq<D>::value) {
        return D(std::forward<C>(c));
    } else if constexpr (std::is_pointer_v<D>) {
        using Container = std::remove_cv_t<std::remove_pointer_t<D>>;
        using T = linq_detail::ElementOf<Container>;
        if (c == nullptr) return Seq<T>();
        return Seq<T>(std::make_shared<linq_detail::ContainerSource<Container, false>>(*c));
    } else if constexpr (std::is_lvalue_reference_v<C>) {
        using T = linq_detail::ElementOf<D>;
        return Seq<T>(std::make_shared<linq_detail::ContainerSource<D, false>>(c));
    } else {
        using T = linq_detail::ElementOf<D>;
        return Seq<T>(std::make_shared<linq_detail::ContainerSource<D, true>>(std::move(c)));
    }
}

template <class T>
Seq<T> From(std::initializer_list<T> list) {
    // The list's backing array is temporary, so its elements are copied into a vector, which goes
    // to From as an rvalue and is owned by the sequence.
    return From(std::vector<T>(list));
}

namespace linq_detail {

// The sequence type From makes of an X. It has to come after From, because the name is looked up
// here.
template <class X>
using SeqOf = decltype(From(std::declval<X>()));

// For each outer element the selector runs once and its sequence is read to the end and
// closed before the next outer element is read.
template <class S, class F>
class SelectManyNode final
    : public SeqSource<typename SeqOf<std::invoke_result_t<F&, const S&>>::value_type> {
public:
    using InnerSeq = SeqOf<std::invoke_result_t<F&, const S&>>;
    using U = typename InnerSeq::value_type;
    SelectManyNode(Seq<S> src, F f) : source(std::move(src)), selector(std::move(f)) {}
    std::unique_ptr<Enumerator<U>> GetEnumerator() override {
        return std::make_unique<En>(this->KeepAlive(), this);
    }
    Seq<S> source;
    F selector;

private:
    class En final : public UnaryEnumerator<SelectManyNode, S, U> {
    public:
        using UnaryEnumerator<SelectManyNode, S, U>::UnaryEnumerator;
        ~En() override { CloseInner(); }
        bool MoveNext() override {
            if (!this->Begin()) return false;
            for (;;) {
                // An open inner sequence is drained first. An empty one ends at once, is closed,
                // and the loop goes on to the next outer element, so it adds nothing to the
                // output.
                if (inner_) {
                    if (inner_->MoveNext()) return true;
                    CloseInner();
                }
                if (!this->Read()) return false;
                // A container returned by value is moved into innerSeq_; one returned by reference
                // is only pointed to and may belong to the current outer element. That is why the
                // source isn't advanced until the inner reading is closed.
                innerSeq_ = From(this->node_->selector(this->Src()));
                if (innerSeq_.IsNull()) {
                    LogNullEnumerable();
                    continue;
                }
                inner_ = innerSeq_.GetEnumerator();
            }
        }
        const U& Current() const override { return inner_->Current(); }

    private:
        void CloseInner() {
            // The enumerator goes before the sequence it reads from.
            inner_.reset();
            innerSeq_ = InnerSeq();
        }
        InnerSeq innerSeq_;
        std::unique_ptr<Enumerator<U>> inner_;
    };
};

}  // namespace linq_detail

}  // namespace game

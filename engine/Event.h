// Multicast events with the semantics the game relies on:
// - subscribing the same handler twice makes it run twice; each removal takes one (the latest) away;
// - a raise calls the handlers present when it starts, in subscription order; handlers may
//   subscribe or unsubscribe anything, themselves included, while it runs;
// - member-function handlers are identified by object and function, free functions by address,
//   other callables by the id Add returns, so removal needs no stored token for the first two.
// A subscriber object that offers LifetimeToken() (every engine object does) is skipped once it
// is destroyed, so a forgotten unsubscription never calls into a dead object.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // A callable without identity; keep the id to remove it.
    SubscriptionId Add(Handler fn) {
        Entry e;
        e.token = ++nextToken_;
        e.fn = std::move(fn);
        Push(std::move(e));
        return nextToken_;
    }
    void Remove(SubscriptionId id) {
        RemoveLast([id](const Entry& e) { return e.token == id; });
    }

    // A template so that a lambda without captures goes to the callable overload above
    // instead of being ambiguous between the two.
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    void Add(F fn) {
        Entry e;
        e.key = KeyOf(nullptr, fn);
        e.fn = fn;
        Push(std::move(e));
    }
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    void Remove(F fn) {
        const Key k = KeyOf(nullptr, fn);
        RemoveLast([&k](const Entry& e) { return e.token == 0 && e.key == k; });
    }

    template <class Obj, class Fn>
        requires std::is_member_function_pointer_v<Fn>
    void Add(Obj* obj, Fn fn) {
        Entry e;
        e.key = KeyOf(obj, fn);
        if constexpr (requires { obj->LifetimeToken(); }) {
            e.life = obj->LifetimeToken();
            e.watched = true;
        }
        e.fn = [obj, fn](Args... args) { std::invoke(fn, obj, args...); };
        Push(std::move(e));
    }
    template <class Obj, class Fn>
        requires std::is_member_function_pointer_v<Fn>
    void Remove(Obj* obj, Fn fn) {
        const Key k = KeyOf(obj, fn);
        RemoveLast([&k](const Entry& e) { return e.token == 0 && e.key == k; });
    }

    void Raise(Args... args) const {
        const auto snapshot = list_;  // keeps this raise's handlers alive whatever they change
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.watched && e.life.expired()) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { list_.reset(); }
    bool HasSubscribers() const { return list_ && !list_->empty(); }
    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 32> bytes{};
        std::size_t size = 0;
        bool operator==(const Key& o) const {
            return object == o.object && size == o.size &&
                   std::memcmp(bytes.data(), o.bytes.data(), size) == 0;
        }
    };
    struct Entry {
        Key key;
        SubscriptionId token = 0;
        Handler fn;
        std::weak_ptr<const void> life;
        bool watched = false;
    };

    template <class Fn>
    static Key KeyOf(const void* obj, Fn fn) {
        static_assert(sizeof(Fn) <= 32, "handler identity too large");
        Key k;
        k.object = obj;
        k.size = sizeof(Fn);
        std::memcpy(k.bytes.data(), &fn, sizeof(Fn));
        return k;
    }

    void Push(Entry e) {
        auto next = list_ ? std::make_shared<std::vector<Entry>>(*list_)
                          : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(e));
        list_ = std::move(next);
    }

    template <class Pred>
    void RemoveLast(Pred pred) {
        if (!list_) return;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (pred((*list_)[i])) {
                auto next = std::make_shared<std::vector<Entry>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Entry>> list_;
    SubscriptionId nextToken_ = 0;
};

}  // namespace engine

// Deferred actions: run once after a timeout, or when a condition holds before a deadline, on
// the game clock (stands still while paused) or on real time. Plans live with the scene's
// ScheduleHelper and vanish with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/core/Singletons.h"

namespace game {

class ScheduleHelper : public vhLocalSingletonBehaviour<ScheduleHelper> {
public:
    // What a plan runs. A member function is known by its object and function, so a later
    // removal names it the same way; a callable is known by the Action made from it (copies
    // included). When the object (or the owner given with a callable) is an engine object
    // that has been destroyed, the action is dropped without running.
    class Action {
    public:
        Action() = default;
        template <class Obj, class Fn>
        requires std::is_member_function_pointer_v<Fn> Action(Obj* target, Fn fn)
            : fn_([target, fn] { std::invoke(fn, target); }) {
            SetKey(target, KeyKind::Member, &fn, sizeof(Fn));
            Watch(target);
        }
        // A callable without an owner; it runs whatever becomes of the objects it uses. A plain
        // function is known by its address.
        template <class F>
        requires std::is_invocable_v<F&> &&(!std::is_same_v<std::decay_t<F>, Action>)Action(F&& fn)
            : fn_(std::forward<F>(fn)) {  // NOLINT: a lambda reads as an action
            using D = std::decay_t<F>;
            if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
                const D address = fn;
                SetKey(nullptr, KeyKind::Free, &address, sizeof(address));
            } else {
                SetCallableKey(nullptr);
            }
        }
        // A callable that belongs to owner and is dropped once owner is destroyed.
        template <class F>
        requires std::is_invocable_v<F&> Action(const engine::Object* owner, F&& fn)
            : fn_(std::forward<F>(fn)) {
            SetCallableKey(owner);
            if (owner) Watch(owner);
        }

        // Same object (by identity) and same function.
        bool SameAs(const Action& other) const;
        bool TargetAlive() const { return !watched_ || !life_.expired(); }
        explicit operator bool() const { return static_cast<bool>(fn_); }
        void operator()() const { fn_(); }

    private:
        enum class KeyKind { None, Member, Free, Callable };
        void SetKey(const void* target, KeyKind kind, const void* bytes, std::size_t size);
        // Each callable made into an Action is told apart by a number of its own.
        void SetCallableKey(const void* owner);
        template <class Obj>
        void Watch(Obj* target) {
            if constexpr (requires { target->LifetimeToken(); }) {
                life_ = target->LifetimeToken();
                watched_ = true;
            }
        }

        std::function<void()> fn_;
        const void* target_ = nullptr;
        KeyKind kind_ = KeyKind::None;
        std::array<unsigned char, 32> key_{};
        std::size_t keySize_ = 0;
        std::weak_ptr<const void> life_;
        bool watched_ = false;
    };

    class AbstractPlan {
    public:
        explicit AbstractPlan(Action act) : TargetAction(std::move(act)) {}
        virtual ~AbstractPlan() = default;
        virtual bool IsReady() const { return !beenInvoked; }
        virtual bool IsBroken() const { return beenInvoked; }
        void Invoke();

        Action TargetAction;
        bool beenInvoked = false;
    };

    class TimePlan final : public AbstractPlan {
    public:
        TimePlan(Action act, float timeout, bool useAppTimer)
            : AbstractPlan(std::move(act)), mTimeout(timeout), mUseAppTimer(useAppTimer) {}
        bool IsReady() const override;

        float mTimeout;
        bool mUseAppTimer;
    };

    class ConditionPlan final : public AbstractPlan {
    public:
        ConditionPlan(Action act, float timeout, std::function<bool()> condition, bool useAppTimer)
            : AbstractPlan(std::move(act)),
              mTimeout(timeout),
              mCondition(std::move(condition)),
              mUseAppTimer(useAppTimer) {}
        bool IsReady() const override;
        bool IsBroken() const override;

        float mTimeout;
        std::function<bool()> mCondition;
        bool mUseAppTimer;
    };

    ScheduleHelper() { mTaskList.reserve(2); }

    void ScheduleAction(Action act, float timeout, bool useAppTimer);
    void ScheduleAction(Action act, std::function<bool()> condition, float timeout,
                        bool useAppTimer);
    // Takes effect at the next frame step: plans due in this frame still never run.
    void RemoveAction(Action act);
    void RemoveActionNow(const Action& act);
    bool HaveAction(const Action& action) const;
    // Drops every pending plan unrun; removals already asked for stay queued.
    void ClearTaskList();

    // The clock a plan counts on: game time, or real time since start-up.
    static float Now(bool useAppTimer);

protected:
    void Update() override;

private:
    std::vector<std::unique_ptr<AbstractPlan>> mTaskList;
    std::vector<Action> mActToDelete;
};

// The game's way to defer work: forwards to the current scene's ScheduleHelper, making one
// when there is none.
class Schedule {
public:
    static void Action(ScheduleHelper::Action act, float timeout, bool useAppTimer);
    static void Action(ScheduleHelper::Action act, std::function<bool()> condition, float timeout,
                       bool useAppTimer);
    static void RemoveAction(ScheduleHelper::Action act);

    template <class Obj, class Fn>
    requires std::is_member_function_pointer_v<Fn>
    static void Action(Obj* target, Fn fn, float timeout, bool useAppTimer) {
        Action(ScheduleHelper::Action(target, fn), timeout, useAppTimer);
    }
    // A callable dropped unrun once its owner is destroyed.
    template <class F>
    requires std::is_invocable_v<F&>
    static void Action(const engine::Object* owner, F&& fn, float timeout, bool useAppTimer) {
        Action(ScheduleHelper::Action(owner, std::forward<F>(fn)), timeout, useAppTimer);
    }
    template <class Obj, class Fn>
    requires std::is_member_function_pointer_v<Fn>
    static void RemoveAction(Obj* target, Fn fn) {
        RemoveAction(ScheduleHelper::Action(target, fn));
    }
};

}  // namespace game

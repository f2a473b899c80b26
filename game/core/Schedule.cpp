// The plans of deferred actions and the frame step that runs them.
#include "game/core/Schedule.h"

#include <algorithm>

#include "engine/Time.h"
#include "game/core/AppTimer.h"

namespace game {

namespace {
// Incremented before use, so the first id is 1. Copies of an Action keep its id, but wrapping the
// same lambda twice gives two ids, say 1 and 2, and removing by the second does not match a plan
// holding the first.
std::uint64_t g_nextCallableId = 0;
}

void ScheduleHelper::Action::SetCallableKey(const void* owner) {
    const std::uint64_t id = ++g_nextCallableId;
    SetKey(owner, KeyKind::Callable, &id, sizeof(id));
}

void ScheduleHelper::Action::SetKey(const void* target, KeyKind kind, const void* bytes,
                                    std::size_t size) {
    static_assert(sizeof(void(ScheduleHelper::*)()) <= sizeof(key_));
    target_ = target;
    kind_ = kind;
    keySize_ = std::min(size, key_.size());
    std::memcpy(key_.data(), bytes, keySize_);
}

bool ScheduleHelper::Action::SameAs(const Action& other) const {
    // An empty Action has kind None and so equals nothing, not even itself. The sizes are compared
    // first so that memcmp reads only bytes set on both sides.
    return kind_ != KeyKind::None && kind_ == other.kind_ && target_ == other.target_ &&
           keySize_ == other.keySize_ && std::memcmp(key_.data(), other.key_.data(), keySize_) == 0;
}

void ScheduleHelper::AbstractPlan::Invoke() {
    // Calling an empty std::function throws, so an empty action is skipped yet still counts as
    // invoked.
    if (TargetAction) TargetAction();
    beenInvoked = true;
}

bool ScheduleHelper::TimePlan::IsReady() const {
    return !beenInvoked && Now(mUseAppTimer) >= mTimeout;
}

bool ScheduleHelper::ConditionPlan::IsBroken() const {
    // The test is strict: a plan due at 12.5 may still run at exactly 12.5. Past that it is
    // dropped, even if its condition would now hold.
    return beenInvoked || Now(mUseAppTimer) > mTimeout;
}

bool ScheduleHelper::ConditionPlan::IsReady() const {
    // With an empty condition the plan is never ready and just waits for its deadline to pass.
    return !beenInvoked && mCondition && mCondition();
}

float ScheduleHelper::Now(bool useAppTimer) {
    return useAppTimer ? AppTimer::I()->gameTime : engine::Time::realtimeSinceStartup();
}

void ScheduleHelper::ScheduleAction(Action act, float timeout, bool useAppTimer) {
    // The delay becomes a point on the chosen clock: 2.5 asked for at 10 is due at 12.5.
    mTaskList.push_back(
        std::make_unique<TimePlan>(std::move(act), Now(useAppTimer) + timeout, useAppTimer));
}

void ScheduleHelper::ScheduleAction(Action act, std::function<bool()> condition, float timeout,
                                    bool useAppTimer) {
    mTaskList.push_back(std::make_unique<ConditionPlan>(std::move(act), Now(useAppTimer) + timeout,
                                                        std::move(condition), useAppTimer));
}

void ScheduleHelper::RemoveAction(Action act) {
    // Matching waits for the next Update, so an equal action scheduled between this call and that
    // step is removed too.
    mActToDelete.push_back(std::move(act));
}

void ScheduleHelper::RemoveActionNow(const Action& act) {
    // Removes every equal plan, duplicates included.
    std::erase_if(mTaskList, [&act](const auto& plan) { return plan->TargetAction.SameAs(act); });
}

bool ScheduleHelper::HaveAction(const Action& action) const {
    // A plan whose removal is only queued still counts; one that is currently running does not.
    return std::any_of(mTaskList.begin(), mTaskList.end(),
                       [&action](const auto& plan) { return plan->TargetAction.SameAs(action); });
}

void ScheduleHelper::ClearTaskList() {
    mTaskList.clear();
}

void ScheduleHelper::Update() {
    for (const Action& act : mActToDelete) RemoveActionNow(act);
    mActToDelete.clear();

    // The length is read anew each round: a plan that a running action adds is examined in
    // this same walk. A plan is taken out of the list before it runs, so an action that clears
    // the list cannot free the plan under its own feet.
    for (std::size_t i = 0; i < mTaskList.size();) {
        AbstractPlan& plan = *mTaskList[i];
        // Tested before IsReady, so a condition is not called once its action's watched target is
        // gone. After an erase i stays put, because the next plan has moved into that slot.
        if (plan.IsBroken() || !plan.TargetAction.TargetAlive()) {
            mTaskList.erase(mTaskList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (plan.IsReady()) {
            std::unique_ptr<AbstractPlan> running = std::move(mTaskList[i]);
            mTaskList.erase(mTaskList.begin() + static_cast<std::ptrdiff_t>(i));
            running->Invoke();
        } else {
            ++i;
        }
    }
}

void Schedule::Action(ScheduleHelper::Action act, float timeout, bool useAppTimer) {
    ScheduleHelper::I()->ScheduleAction(std::move(act), timeout, useAppTimer);
}

void Schedule::Action(ScheduleHelper::Action act, std::function<bool()> condition, float timeout,
                      bool useAppTimer) {
    ScheduleHelper::I()->ScheduleAction(std::move(act), std::move(condition), timeout, useAppTimer);
}

void Schedule::RemoveAction(ScheduleHelper::Action act) {
    ScheduleHelper::I()->RemoveAction(std::move(act));
}

}  // namespace game

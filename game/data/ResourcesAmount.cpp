/*
 * Does the arithmetic and the tests on a fixed array of counts, one per slot. Adding and
 * subtracting both go through AddToSlot, which works in 64 bits and clamps the result, whereas the
 * resets write zeros directly. The map rez_ is only a snapshot of the inventory slots: changes to
 * the counts do not reach it until GenDIc refills it.
 */
#include "game/data/ResourcesAmount.h"

#include <string>

#include "engine/Log.h"
#include "game/data/EnumNames.h"

namespace game {

namespace {

// Must name the same slots as IsWorkerSlot. A kind found in only one of them would be treated
// differently by ResetWorkers, which uses this list, and ResetAllButWorkers, which uses the slot
// test.
constexpr std::array<ResourceType, 5> kWorkerKinds = {
    ResourceType::Res_Worker, ResourceType::Res_Fireman, ResourceType::Res_Wizard,
    ResourceType::Res_Humorist, ResourceType::Res_Healer};

// Relies on the inventory kinds having consecutive enum values from kFirstInventorySlot on, as the
// cast turns a slot number straight into a kind.
std::array<ResourceType, kInventoryItems> MakeInventoryTypes() {
    std::array<ResourceType, kInventoryItems> types{};
    for (int k = 0; k < kInventoryItems; ++k)
        types[k] = static_cast<ResourceType>(kFirstInventorySlot + k);
    return types;
}

}  // namespace

// May be filled during static initialisation, so initialisers of statics in other source files
// must not count on it.
const std::array<ResourceType, kInventoryItems> ResourcesAmount::inventoryTypesNames =
    MakeInventoryTypes();

// The old snapshot described the replaced counts, so it is emptied rather than copied. Assigning a
// vector to itself keeps its counts but empties the snapshot too.
ResourcesAmount& ResourcesAmount::operator=(const ResourcesAmount& other) {
    resources_ = other.resources_;
    rez_.clear();
    return *this;
}

bool ResourcesAmount::IsWorkerSlot(int slot) {
    return (slot >= static_cast<int>(ResourceType::Res_Worker) &&
            slot <= static_cast<int>(ResourceType::Res_Humorist)) ||
           slot == static_cast<int>(ResourceType::Res_Healer);
}

// Tests for nonzero, not for positive: a stock driven to -3 food still counts as having resources.
bool ResourcesAmount::haveResources() const {
    return food() != 0 || gem() != 0 || stone() != 0 || wood() != 0;
}

bool ResourcesAmount::haveWorkers() const {
    for (ResourceType kind : kWorkerKinds) {
        if ((*this)[kind] != 0) return true;
    }
    return false;
}

bool ResourcesAmount::haveInventoryResources() const {
    for (ResourceType kind : inventoryTypesNames) {
        if ((*this)[kind] != 0) return true;
    }
    return false;
}

std::vector<ResourceType> ResourcesAmount::WorkersTypes() const {
    std::vector<ResourceType> kinds;
    for (ResourceType kind : kWorkerKinds) {
        if ((*this)[kind] != 0) kinds.push_back(kind);
    }
    return kinds;
}

// Slots that cost nothing are compared as well: a stock of -2 against a need of 0 fails, since -2
// < 0.
bool ResourcesAmount::IsEnoughResources(const ResourcesAmount& resourcesToDecrease,
                                        bool ignoreWorkers) const {
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (ignoreWorkers && IsWorkerSlot(slot)) continue;
        if (resources_[slot] < resourcesToDecrease.resources_[slot]) return false;
    }
    return true;
}

bool ResourcesAmount::IsEnoughWorkers(const ResourcesAmount& target) const {
    for (ResourceType kind : kWorkerKinds) {
        if ((*this)[kind] < target[kind]) return false;
    }
    return true;
}

// The reference is to the member map, so the next call empties and refills what an earlier caller
// still holds.
const std::map<ResourceType, int>& ResourcesAmount::InventoryTypes() {
    GenDIc(true);
    return rez_;
}

std::vector<int> ResourcesAmount::GetInventoryResourcesListToInventory(const ResourcesAmount&,
                                                                       bool) const {
    return {};
}

void ResourcesAmount::GenDIc(bool) {
    rez_.clear();
    // Zero counts get an entry too, so the filled map always has one entry per inventory kind.
    for (ResourceType kind : inventoryTypesNames) rez_.emplace(kind, (*this)[kind]);
}

// For example 2147483647 + 5 arrives as 2147483652, is cut to 2147483647 and, as the two differ,
// gets logged.
std::int32_t SaturatedCount(std::int64_t value, std::string_view what) {
    const std::int32_t count = SaturatedCount(value);
    if (count != value) {
        engine::Log::Warning("The count of " + std::string(what) + " would pass the limit of a " +
                             "count (" + std::to_string(value) + "); it stays at " +
                             std::to_string(count));
    }
    return count;
}

void ResourcesAmount::AddToSlot(int slot, std::int64_t amount) {
    std::int32_t& count = (*this)[slot];
    // The 64-bit amount widens the sum, so it cannot wrap before it is clamped.
    count = SaturatedCount(count + amount, ToString(static_cast<ResourceType>(slot)));
}

ResourcesAmount ResourcesAmount::ShortfallOf(const ResourcesAmount& need) const {
    ResourcesAmount missing;
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        // Widened before subtracting: a need of 2000000000 against a stock of -2000000000 lacks
        // 4000000000, which no 32-bit count holds. It is then clamped without a warning.
        const std::int64_t lack = std::int64_t{need.resources_[slot]} - resources_[slot];
        if (lack > 0) missing.resources_[slot] = SaturatedCount(lack);
    }
    return missing;
}

void ResourcesAmount::AddResources(const ResourcesAmount& resourcesToAdd) {
    for (int slot = 0; slot < kResourceSlots; ++slot) AddToSlot(slot, resourcesToAdd[slot]);
}

bool ResourcesAmount::DecreaseResources(const ResourcesAmount& resourcesToDecrease, bool forced) {
    // Every slot is checked before the first is changed, so a refusal leaves the stock untouched.
    const bool enough = IsEnoughResources(resourcesToDecrease, false);
    if (!enough && !forced) return false;
    // Widened before negating, because the negative of -2147483648 does not fit in 32 bits.
    for (int slot = 0; slot < kResourceSlots; ++slot)
        AddToSlot(slot, -std::int64_t{resourcesToDecrease[slot]});
    return true;
}

// Leaves the snapshot as it was, so InventoryTypesCount does not drop to 0 here.
void ResourcesAmount::Clear() {
    resources_.fill(0);
}

void ResourcesAmount::ClearInventoryResources() {
    for (ResourceType kind : inventoryTypesNames) (*this)[kind] = 0;
}

ResourcesAmount& ResourcesAmount::ResetWorkers() {
    for (ResourceType kind : kWorkerKinds) (*this)[kind] = 0;
    return *this;
}

// The counterpart of ResetWorkers: applied to two copies of one vector, they split it into parts
// that add up to the original.
ResourcesAmount& ResourcesAmount::ResetAllButWorkers() {
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (!IsWorkerSlot(slot)) resources_[slot] = 0;
    }
    return *this;
}

}  // namespace game

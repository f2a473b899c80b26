// The resource vector: one signed count per ResourceType slot, used for costs, rewards, stocks,
// the workers a job has sent and task counts.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "game/data/Types.h"

namespace game {

// A count worked out in 64 bits, kept within the 32 bits a count has: a stock, cost or reward at
// the limits of what a level file or the action table can hold sticks at the limit instead of
// turning into its opposite.
inline std::int32_t SaturatedCount(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
// The same, with a warning naming what was counted when the value had to be clamped.
std::int32_t SaturatedCount(std::int64_t value, std::string_view what);

class ResourcesAmount {
public:
    using Slots = std::array<std::int32_t, kResourceSlots>;

    // The 75 inventory slots in order; entry k is inventory item k + 1. Shared by every vector.
    static const std::array<ResourceType, kInventoryItems> inventoryTypesNames;

    ResourcesAmount() = default;
    // Copies the slots only; the inventory view of the copy starts empty.
    ResourcesAmount(const ResourcesAmount& clone) : resources_(clone.resources_) {}
    ResourcesAmount& operator=(const ResourcesAmount& other);

    Slots& Resources() { return resources_; }
    const Slots& Resources() const { return resources_; }
    void SetResources(const Slots& slots) { resources_ = slots; }

    // Slot access; the index must be a slot (0 .. 102), as every caller's is.
    std::int32_t& operator[](int slot) { return resources_[static_cast<std::size_t>(slot)]; }
    std::int32_t operator[](int slot) const { return resources_[static_cast<std::size_t>(slot)]; }
    std::int32_t& operator[](ResourceType type) { return (*this)[static_cast<int>(type)]; }
    std::int32_t operator[](ResourceType type) const { return (*this)[static_cast<int>(type)]; }
    int getInventroyResourceValue(int index) const { return (*this)[index]; }

#define GAME_RESOURCE_ACCESSOR(name, slot)   \
    int name() const {                       \
        return (*this)[ResourceType::slot];  \
    }                                        \
    void Set##name(int value) {              \
        (*this)[ResourceType::slot] = value; \
    }
#include "game/data/generated/ResourceAccessors.inc"
#undef GAME_RESOURCE_ACCESSOR

    bool haveResources() const;           // any base resource nonzero
    bool haveWorkers() const;             // any worker kind nonzero
    bool haveInventoryResources() const;  // any inventory slot nonzero

    // The worker kinds whose slot is nonzero, in the order worker, fireman, wizard, humorist,
    // healer.
    std::vector<ResourceType> WorkersTypes() const;

    // False at the first slot where this vector holds less than the other; with ignoreWorkers the
    // five worker slots are not compared.
    bool IsEnoughResources(const ResourcesAmount& resourcesToDecrease, bool ignoreWorkers) const;
    bool IsEnoughWorkers(const ResourcesAmount& target) const;

    // The inventory view, refilled on every call.
    const std::map<ResourceType, int>& InventoryTypes();
    // Entries of the inventory view as it stands: 0 until InventoryTypes was read once.
    int InventoryTypesCount() const {
        return static_cast<int>(rez_.size());
    }
    std::vector<int> GetInventoryResourcesListToInventory(
        const ResourcesAmount& resourcesToDecrease, bool ignoreWorkers) const;
    void GenDIc(bool Update);

    // Sums and differences stop at the 32-bit limits of a count, with a warning naming the slot.
    void AddResources(const ResourcesAmount& resourcesToAdd);
    // Subtracts everything when there is enough (workers compared too) or when forced, which
    // can leave slots below zero; returns whether it subtracted.
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease, bool forced);
    // Adds amount to one slot, within the limits of a count as above.
    void AddToSlot(int slot, std::int64_t amount);
    // What this stock lacks of `need`, slot by slot (0 where it has enough).
    ResourcesAmount ShortfallOf(const ResourcesAmount& need) const;
    void Clear();
    void ClearInventoryResources();
    ResourcesAmount& ResetWorkers();
    ResourcesAmount& ResetAllButWorkers();

    static bool IsWorkerSlot(int slot);

    bool operator==(const ResourcesAmount& other) const {
        return resources_ == other.resources_;
    }

private:
    Slots resources_{};
    std::map<ResourceType, int> rez_;
};

}  // namespace game

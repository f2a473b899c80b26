/*
 * Pins down the behaviour of a table of resource counts, one int per kind, reachable by index, by
 * enum value and by named accessor. The tests build their own tables, so no state passes from one
 * to the next and their order does not matter. Queries and comparisons are tried with negative
 * counts as well as positive ones, and the operations that change a stock are driven up to the
 * limits of int. The inventory slots also have a second form, a map filled when it is read, and
 * the last test follows how that map goes stale.
 */
#include "game/data/ResourcesAmount.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"

namespace game {
namespace {

using RT = ResourceType;

TEST(ResourcesAmount, NamedAccessorsHitTheirSlots) {
    ResourcesAmount v;
    v.Setfood(1);
    v.Setgem(2);
    v.Setworker(3);
    v.Sethumorist(4);
    v.Sethealer(5);
    v.Settable(6);
    v.Setcrystalr(7);
    v.Setcoll_anchor(8);
    v.Setcoll_wizards_hat(9);
    v.Setinv_it1_castiron_ingot(10);
    v.Setinv_it4_matches(11);
    v.Setinv_it5(12);
    v.Setinv_it75(13);
    // The values 1 to 13 all differ, so an accessor wired to another one's slot shows up as a
    // wrong number. The index is the enum's numeric value: slot 102 and Res_inv_it75 both read 13.
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[3], 2);
    EXPECT_EQ(v[4], 3);
    EXPECT_EQ(v[7], 4);
    EXPECT_EQ(v[13], 5);
    EXPECT_EQ(v[8], 6);
    EXPECT_EQ(v[12], 7);
    EXPECT_EQ(v[14], 8);
    EXPECT_EQ(v[27], 9);
    EXPECT_EQ(v[28], 10);
    EXPECT_EQ(v[31], 11);
    EXPECT_EQ(v[32], 12);
    EXPECT_EQ(v[102], 13);
    EXPECT_EQ(v[RT::Res_inv_it75], 13);
    EXPECT_EQ(v.getInventroyResourceValue(102), 13);
    EXPECT_EQ(v.inv_it75(), 13);
    int sum = 0;
    for (int s : v.Resources()) sum += s;
    EXPECT_EQ(sum, 91);  // nothing else was touched
}

TEST(ResourcesAmount, InventoryListCoversTheItemSlots) {
    ASSERT_EQ(ResourcesAmount::inventoryTypesNames.size(), 75u);
    for (int k = 0; k < 75; ++k) {
        // The list must follow the slots without a gap: entry 0 is slot 28 and entry 74 is slot
        // 102.
        EXPECT_EQ(static_cast<int>(ResourcesAmount::inventoryTypesNames[k]), 28 + k);
    }
}

TEST(ResourcesAmount, CopyIsIndependent) {
    ResourcesAmount a;
    a.Setwood(5);
    ResourcesAmount b(a);
    b.Setwood(7);
    EXPECT_EQ(a.wood(), 5);
    EXPECT_EQ(b.wood(), 7);
}

TEST(ResourcesAmount, Queries) {
    ResourcesAmount workersOnly;
    workersOnly.Sethealer(1);
    EXPECT_FALSE(workersOnly.haveResources());
    EXPECT_TRUE(workersOnly.haveWorkers());
    EXPECT_FALSE(workersOnly.haveInventoryResources());

    ResourcesAmount inventoryOnly;
    inventoryOnly.Setinv_it40(1);
    EXPECT_FALSE(inventoryOnly.haveResources());
    EXPECT_FALSE(inventoryOnly.haveWorkers());
    EXPECT_TRUE(inventoryOnly.haveInventoryResources());

    ResourcesAmount stone;
    stone.Setstone(-1);
    // A count of -1 still counts as having resources, so the query cannot be narrowed to values
    // above zero.
    EXPECT_TRUE(stone.haveResources());
}

TEST(ResourcesAmount, WorkersTypesInFixedOrder) {
    ResourcesAmount v;
    v.Sethealer(1);
    v.Setfireman(2);
    // The healer is set first but listed second: the order belongs to the method, not to the calls
    // that filled the table.
    EXPECT_EQ(v.WorkersTypes(), (std::vector<RT>{RT::Res_Fireman, RT::Res_Healer}));
    ResourcesAmount negative;
    negative.Setworker(-1);
    EXPECT_EQ(negative.WorkersTypes(), (std::vector<RT>{RT::Res_Worker}));
    v.Setworker(1);
    v.Setwizard(1);
    v.Sethumorist(1);
    EXPECT_EQ(v.WorkersTypes(), (std::vector<RT>{RT::Res_Worker, RT::Res_Fireman, RT::Res_Wizard,
                                                 RT::Res_Humorist, RT::Res_Healer}));
}

TEST(ResourcesAmount, EnoughResources) {
    ResourcesAmount cost;
    cost.Setworker(2);
    cost.Sethealer(1);
    ResourcesAmount stock;
    // With true the worker slots are left out, so an empty stock covers 2 workers and 1 healer.
    // With false they are compared, and 0 against 2 fails.
    EXPECT_TRUE(stock.IsEnoughResources(cost, true));
    EXPECT_FALSE(stock.IsEnoughResources(cost, false));

    cost.Setinv_it9(1);  // inventory is compared even when workers are ignored
    EXPECT_FALSE(stock.IsEnoughResources(cost, true));
    stock.Setinv_it9(1);
    EXPECT_TRUE(stock.IsEnoughResources(cost, true));

    ResourcesAmount debt;
    debt.Setgem(-1);
    // The cost is all zeros, yet -1 gem is below 0, so a stock in debt cannot cover even an empty
    // cost.
    EXPECT_FALSE(debt.IsEnoughResources(ResourcesAmount(), true));
}

TEST(ResourcesAmount, EnoughWorkersLooksOnlyAtWorkers) {
    ResourcesAmount target;
    target.Setwizard(2);
    target.Setfood(100);
    ResourcesAmount have;
    have.Setwizard(2);
    EXPECT_TRUE(have.IsEnoughWorkers(target));
    target.Sethealer(1);
    EXPECT_FALSE(have.IsEnoughWorkers(target));
}

TEST(ResourcesAmount, DecreaseOnlyWhenEnoughUnlessForced) {
    ResourcesAmount stock;
    stock.Setfood(4);
    stock.Setwood(3);
    ResourcesAmount cost;
    cost.Setfood(5);
    cost.Setwood(1);

    // Food falls short, 4 against 5, while wood would do, 3 against 1. Neither may change, so the
    // whole cost has to be compared before anything is subtracted.
    ResourcesAmount before(stock);
    EXPECT_FALSE(stock.DecreaseResources(cost, false));
    EXPECT_EQ(stock, before);

    EXPECT_TRUE(stock.DecreaseResources(cost, true));
    EXPECT_EQ(stock.food(), -1);
    EXPECT_EQ(stock.wood(), 2);

    ResourcesAmount workers;
    workers.Setworker(1);
    ResourcesAmount none;
    EXPECT_FALSE(none.DecreaseResources(workers, false));  // workers are compared here
}

TEST(ResourcesAmount, AddAndClear) {
    ResourcesAmount a;
    a.Setfood(1);
    a.Setinv_it3_steel_ingot(2);
    ResourcesAmount b;
    b.Setfood(2);
    b.Setworker(1);
    a.AddResources(b);
    EXPECT_EQ(a.food(), 3);
    EXPECT_EQ(a.worker(), 1);
    a.ClearInventoryResources();
    EXPECT_EQ(a.inv_it3_steel_ingot(), 0);
    EXPECT_EQ(a.food(), 3);
    a.Clear();
    EXPECT_EQ(a, ResourcesAmount());
}

TEST(ResourcesAmount, ArithmeticStopsAtTheLimitsOfACount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    enum class Op { Add, Decrease, ForcedDecrease };
    struct Case {
        int stock;
        Op op;
        int amount;
        int expected;
        bool warned;
    };
    // Several rows sit on either side of a limit. From -1, taking kMax lands exactly on kMin and
    // gives no warning; from -2 the result would be one lower, so it is held at kMin and warned
    // about. Taking kMin from 0 would give kMax + 1, so it stops at kMax.
    const Case cases[] = {
        {kMax, Op::Add, 1, kMax, true},
        {kMax, Op::Add, kMax, kMax, true},
        {kMax - 1, Op::Add, 1, kMax, false},
        {kMin, Op::Add, -1, kMin, true},
        {kMin, Op::Add, kMin, kMin, true},
        {kMin, Op::Add, kMax, -1, false},
        {-1, Op::ForcedDecrease, kMax, kMin, false},
        {-2, Op::ForcedDecrease, kMax, kMin, true},
        {kMin, Op::ForcedDecrease, kMax, kMin, true},
        {0, Op::ForcedDecrease, kMin, kMax, true},
        {kMax, Op::Decrease, kMin, kMax, true},
        {3, Op::Decrease, 5, 3, false},  // not enough: nothing happens
        {5, Op::Decrease, -kMax, kMax, true},
        {kMax, Op::Decrease, kMax, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stock << " op " << static_cast<int>(c.op) << " " << c.amount);
        ResourcesAmount stock;
        stock.Setwood(c.stock);
        // Food has no part in the operation and must still be 7 afterwards, which shows that a
        // clamped slot does not disturb its neighbours.
        stock.Setfood(7);
        ResourcesAmount amount;
        amount.Setwood(c.amount);
        engine::LogCapture log;
        switch (c.op) {
            case Op::Add:
                stock.AddResources(amount);
                break;
            case Op::Decrease:
                stock.DecreaseResources(amount, false);
                break;
            case Op::ForcedDecrease:
                stock.DecreaseResources(amount, true);
                break;
        }
        EXPECT_EQ(stock.wood(), c.expected);
        EXPECT_EQ(stock.food(), 7);
        // A clamp is reported once, under the name of the kind it hit. The check below it rules
        // out further log entries of other kinds or levels.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Res_Wood"), c.warned ? 1 : 0);
        EXPECT_EQ(log.Entries().size(), c.warned ? 1u : 0u);
    }
}

TEST(ResourcesAmount, TheShortfallIsWhatTheStockLacks) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    ResourcesAmount stock;
    stock.Setfood(3);
    stock.Setwood(-1);
    stock.Setstone(kMin);
    stock.Setgem(10);
    stock.Setworker(kMax);
    ResourcesAmount need;
    need.Setfood(5);
    need.Setwood(kMax);
    need.Setstone(kMax);
    need.Setgem(2);
    need.Setworker(kMin);
    need.Setinv_it75(4);
    ResourcesAmount expected;
    // Food lacks 5 - 3 = 2. Wood would lack kMax + 1 and stone even more, so both stop at kMax.
    // Gem and worker are covered and give 0, not a negative shortfall.
    expected.Setfood(2);
    expected.Setwood(kMax);
    expected.Setstone(kMax);
    expected.Setinv_it75(4);
    EXPECT_EQ(stock.ShortfallOf(need), expected);
    ResourcesAmount plenty;
    plenty.Setgem(kMax);
    EXPECT_EQ(plenty.ShortfallOf(ResourcesAmount()), ResourcesAmount());
    EXPECT_EQ(ResourcesAmount().ShortfallOf(plenty), plenty);
}

TEST(ResourcesAmount, ResetWorkersAndAllButWorkers) {
    ResourcesAmount v;
    v.Setfood(5);
    v.Setworker(2);
    // Table serves as the non-worker control: ResetAllButWorkers has to clear it and ResetWorkers
    // has to leave it.
    v.Settable(1);
    v.Sethealer(1);
    ResourcesAmount copy(v);
    copy.ResetAllButWorkers();
    ResourcesAmount expected;
    expected.Setworker(2);
    expected.Sethealer(1);
    EXPECT_EQ(copy, expected);

    // The same object comes back, so a caller can chain on the result without working on a copy.
    EXPECT_EQ(&v.ResetWorkers(), &v);
    EXPECT_EQ(v.worker(), 0);
    EXPECT_EQ(v.healer(), 0);
    EXPECT_EQ(v.food(), 5);
    EXPECT_EQ(v.table(), 1);
}

TEST(ResourcesAmount, InventoryViewIsFilledOnRead) {
    ResourcesAmount v;
    EXPECT_EQ(v.InventoryTypesCount(), 0);
    v.Setinv_it2_metal_ingot(4);
    // The reference is kept on purpose: it shows that a later setter does not reach a map that was
    // already handed out.
    const auto& view = v.InventoryTypes();
    EXPECT_EQ(v.InventoryTypesCount(), 75);
    EXPECT_EQ(view.begin()->first, RT::Res_inv_it1_castiron_ingot);
    EXPECT_EQ(view.at(RT::Res_inv_it2_metal_ingot), 4);
    v.Setinv_it2_metal_ingot(9);
    EXPECT_EQ(view.at(RT::Res_inv_it2_metal_ingot), 4);  // stale until read again
    EXPECT_EQ(v.InventoryTypes().at(RT::Res_inv_it2_metal_ingot), 9);
    EXPECT_TRUE(v.GetInventoryResourcesListToInventory(v, false).empty());

    ResourcesAmount copy(v);
    // The copy is taken after the original's map was filled with 75 entries, yet starts with none;
    // the map is not carried over with the counts.
    EXPECT_EQ(copy.InventoryTypesCount(), 0);
}

}  // namespace
}  // namespace game

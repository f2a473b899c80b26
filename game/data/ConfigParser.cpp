/*
 * Turns the text of the action table into two parallel lists, what each action costs and what it
 * gives. GetConfigData walks the lines and cuts each into views of its cells, then the two fill
 * functions copy numbers from fixed cell positions into resource slots. An empty or unreadable
 * cell counts as 0. A row that fails a check reaches neither list, so equal positions in the two
 * lists mean the same action.
 */
#include "game/data/ConfigParser.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "game/data/TextParsing.h"

namespace game {

namespace {

// Splits at every tab, like the file's writer joined them.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    // The vector is handed in so that its storage is reused from line to line. An empty line still
    // yields one empty cell, so cells[0] exists after every call.
    cells.clear();
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Cells 17 .. 30 are the collection items given, in slot order.
constexpr int kFirstCollectionCell = 17;
constexpr int kFirstCollectionSlot = static_cast<int>(ResourceType::Res_coll_anchor);
constexpr int kCollectionItems = 14;

// Holds a reference to the row, so it must not outlive it. The index is not checked: the caller
// has to make sure of the cell count first.
struct CellReader {
    const std::vector<std::string_view>& cells;
    int operator()(int i) const { return ConfigParser::getInt(cells[static_cast<size_t>(i)], 0); }
};

void FillCostRow(const std::vector<std::string_view>& cells, ODActionResources& row) {
    const CellReader cell{cells};
    ResourcesAmount& a = row.amounts;
    a.Sethumorist(cell(1));
    a.Setworker(cell(2));
    a.Setwizard(cell(3));
    a.Setfireman(cell(4));
    a.Setfood(cell(5));
    a.Setwood(cell(6));
    a.Setstone(cell(7));
    a.Setgem(cell(8));
    a.Sethealer(cell(9));
    row.time = cell(10);
    // Inventory cells come in pairs from cell 32 on, the cost second: k = 1 reads cell 33, k = 2
    // cell 35. FillRewardRow takes the even cells between them.
    for (int k = 1; k <= kInventoryItems; ++k) a[kFirstInventorySlot + k - 1] = cell(31 + 2 * k);
}

void FillRewardRow(const std::vector<std::string_view>& cells, ODActionResources& row) {
    const CellReader cell{cells};
    ResourcesAmount& a = row.amounts;
    a.Setfood(cell(11));
    a.Setwood(cell(12));
    a.Setstone(cell(13));
    a.Setgem(cell(14));
    for (int i = 0; i < kCollectionItems; ++i)
        a[kFirstCollectionSlot + i] = cell(kFirstCollectionCell + i);
    for (int k = 1; k <= kInventoryItems; ++k) a[kFirstInventorySlot + k - 1] = cell(30 + 2 * k);
}

// What makes a row unusable although every cell reads: a negative unit count would let a tap
// order a job that sends no one, a negative duration a job that ends before it starts. Empty
// when the row is fine.
std::string RowFault(const ODActionResources& cost) {
    const ResourcesAmount& a = cost.amounts;
    const std::pair<const char*, int> units[] = {{"humorist", a.humorist()},
                                                 {"worker", a.worker()},
                                                 {"wizard", a.wizard()},
                                                 {"fireman", a.fireman()},
                                                 {"healer", a.healer()}};
    // The first negative count decides the text: worker -2 with wizard -1 gives "asks for -2
    // worker units", and the wizards are not mentioned.
    for (const auto& [kind, count] : units) {
        if (count < 0) return "asks for " + std::to_string(count) + " " + kind + " units";
    }
    if (cost.time < 0) return "takes " + std::to_string(cost.time) + " seconds";
    return {};
}

}  // namespace

int ConfigParser::getInt(std::string_view str, int defaultVal) {
    if (str.empty()) return defaultVal;
    return text::ParseWholeNumber(str).value_or(0);
}

ConfigData ConfigParser::GetConfigData(std::string_view input) {
    ConfigData data;
    std::vector<std::string_view> cells;
    input = text::WithoutByteOrderMark(input);
    text::ForEachLine(input, [&](std::string_view line, int lineNumber) {
        if (lineNumber == 1) return;  // the header
        SplitCells(line, cells);
        // Tested before the blank check, so an empty line or one of tabs alone passes without a
        // warning. A line of spaces has a non-empty first cell and is reported below.
        if (cells[0].empty()) return;
        if (text::Trim(line).empty()) {
            engine::Log::Warning("Action table line " + std::to_string(lineNumber) +
                                 " holds only blanks; skipped");
            return;
        }
        // Has to come before the loop and the fill functions, which index the cells up to the end
        // of a full row unchecked.
        if (static_cast<int>(cells.size()) < kCellsPerRow) {
            engine::Log::Warning("Action table line " + std::to_string(lineNumber) + " (" +
                                 std::string(cells[0]) + ") has " + std::to_string(cells.size()) +
                                 " cells instead of " + std::to_string(kCellsPerRow) + "; skipped");
            return;
        }
        // Cells 15, 16 and 31 are not read and may hold anything.
        for (int i = 1; i < kCellsPerRow; ++i) {
            if (i == 15 || i == 16 || i == 31) continue;
            // getInt returns a plain number and cannot report a failure, so a value that does not
            // fit is caught here, before the row is filled.
            if (!text::IsWholeNumberOutOfRange(cells[static_cast<size_t>(i)])) continue;
            engine::Log::Warning("Action table line " + std::to_string(lineNumber) + " (" +
                                 std::string(cells[0]) + ") cell " + std::to_string(i) +
                                 " holds a number past 32 bits; skipped");
            return;
        }
        ODActionResources cost;
        cost.name = std::string(cells[0]);
        FillCostRow(cells, cost);
        if (const std::string fault = RowFault(cost); !fault.empty()) {
            engine::Log::Warning("Action table line " + std::to_string(lineNumber) + " (" +
                                 cost.name + ") " + fault + "; skipped");
            return;
        }
        // The reward takes its name from the stored row because cost has been moved from by then.
        // Both lists grow together here, which keeps their indexes equal.
        data.costs.actions_resources.push_back(std::move(cost));
        ODActionResources& reward = data.gives.actions_resources.emplace_back();
        reward.name = data.costs.actions_resources.back().name;
        FillRewardRow(cells, reward);
    });
    return data;
}

}  // namespace game

// The action table file: a header line, then one tab-separated row of 182 cells per action,
// split into a cost side and a reward side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ResourcesAmount.h"

namespace game {

// One row of one side of the table. The counts sit in a resource vector by slot (food, workers,
// special resources, collection and inventory items); `time` is the work duration of the row.
struct ODActionResources {
    std::string name;
    int type = 0;  // the row's Act_Type_Raw value, set when the lookup loads the rows
    int time = 0;
    ResourcesAmount amounts;
};

struct ODActionResourcesData {
    std::vector<ODActionResources> actions_resources;
};

struct ConfigData {
    ODActionResourcesData costs;
    ODActionResourcesData gives;
};

class ConfigParser {
public:
    static constexpr int kCellsPerRow = 182;

    // Both sides hold the same rows in file order; a byte order mark in front is dropped. A line
    // that is not a full row (fewer than 182 cells, or nothing but blanks), a row with a number
    // past 32 bits in a cell that is read, or a row asking for a negative number of units or a
    // negative duration, is skipped with a warning naming its line;
    // a line whose first cell is empty is skipped quietly, as the table's trailing empty line is.
    static ConfigData GetConfigData(std::string_view input);

    // defaultVal for an empty cell; otherwise the cell's whole-number value (blanks around it and
    // a sign allowed), or 0 when it is not one.
    static int getInt(std::string_view str, int defaultVal);
};

}  // namespace game

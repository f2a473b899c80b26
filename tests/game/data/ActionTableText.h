// Builds action-table text for tests: a header line and rows of 182 tab-separated cells.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// A row named `name` whose listed cells hold the given text; every other cell is empty.
inline std::string ActionRow(const std::string& name,
                             std::initializer_list<std::pair<int, std::string>> cells,
                             int cellCount = 182) {
    std::vector<std::string> row(static_cast<size_t>(cellCount));
    row[0] = name;
    for (const auto& [i, text] : cells) row[static_cast<size_t>(i)] = text;
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i) line += '\t';
        line += row[i];
    }
    return line;
}

inline std::string ActionTable(std::initializer_list<std::string> rows) {
    std::string text = "name\thumorist\tworker\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

}  // namespace game::testing

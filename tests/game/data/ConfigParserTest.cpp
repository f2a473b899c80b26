/*
 * Feeds small tab-separated action tables to ConfigParser and checks the two parallel lists that
 * come back, one of costs and one of gains, with a row at the same index in both. Single cells go
 * through getInt, whole tables through GetConfigData. The first line is a header and never becomes
 * a row. A row that cannot be used is left out of both lists and reported as a warning, which the
 * last test reads from a log capture.
 */
#include "game/data/ConfigParser.h"

#include <gtest/gtest.h>

#include "ActionTableText.h"
#include "engine/Log.h"

namespace game {
namespace {

using testing::ActionRow;
using testing::ActionTable;

TEST(ConfigParser, HeaderOnlyGivesTwoEmptyLists) {
    // The inputs end the header in different ways, and the last puts a UTF-8 byte order mark
    // before it. The escape \xBF ends there because h is no hex digit; a header starting with a to
    // f would be swallowed by it.
    for (const char* text : {"", "header", "header\n", "header\n\n", "\xEF\xBB\xBFheader\n"}) {
        const ConfigData data = ConfigParser::GetConfigData(text);
        EXPECT_TRUE(data.costs.actions_resources.empty()) << text;
        EXPECT_TRUE(data.gives.actions_resources.empty()) << text;
    }
}

TEST(ConfigParser, CellNumbers) {
    struct Case {
        const char* cell;
        int value;
    };
    // Blanks, tabs and a carriage return around a number are dropped and one sign is allowed, but
    // what remains must be a whole number: "1 2" and "1.5" give 0. A value beyond int gives 0 too,
    // not the nearest limit. The smallest int is written as a subtraction because 2147483648 alone
    // does not fit an int.
    const Case cases[] = {
        {"12", 12},
        {" 12", 12},
        {"12 ", 12},
        {"12\r", 12},
        {"\t12", 12},
        {"-3", -3},
        {"+4", 4},
        {"007", 7},
        {"1.5", 0},
        {"1,000", 0},
        {"word", 0},
        {"+-4", 0},
        {"--4", 0},
        {"-", 0},
        {" ", 0},
        {"\r", 0},
        {"1 2", 0},
        {"99999999999", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigParser::getInt(c.cell, 0), c.value) << c.cell;
    // The second argument is the answer for an empty cell alone: "" gives 7, while "x" gives 0 in
    // spite of the 7.
    EXPECT_EQ(ConfigParser::getInt("", 7), 7);
    EXPECT_EQ(ConfigParser::getInt("x", 7), 0);
}

TEST(ConfigParser, ColumnsLandOnTheirSides) {
    // Each pair is a cell index and its text, and the numbers equal their index, so a value in the
    // wrong field names the cell it came from. The last cell carries the carriage return that a
    // CRLF line leaves behind.
    const std::string text = ActionTable(
        {ActionRow("act_build_mill01",
                   {{1, "1"},     {2, "2"},   {3, "3"},     {4, "4"},     {5, "5"},      {6, "6"},
                    {7, "7"},     {8, "8"},   {9, "9"},     {10, "10"},   {11, "11"},    {12, "12"},
                    {13, "13"},   {14, "14"}, {15, "junk"}, {16, "junk"}, {17, "17"},    {30, "30"},
                    {31, "junk"}, {32, "32"}, {33, "33"},   {180, "180"}, {181, "181\r"}})});
    const ConfigData data = ConfigParser::GetConfigData(text);
    ASSERT_EQ(data.costs.actions_resources.size(), 1u);
    ASSERT_EQ(data.gives.actions_resources.size(), 1u);
    const ODActionResources& cost = data.costs.actions_resources[0];
    const ODActionResources& give = data.gives.actions_resources[0];
    EXPECT_EQ(cost.name, "act_build_mill01");
    EXPECT_EQ(give.name, "act_build_mill01");

    ResourcesAmount expectedCost;
    expectedCost.Sethumorist(1);
    expectedCost.Setworker(2);
    expectedCost.Setwizard(3);
    expectedCost.Setfireman(4);
    expectedCost.Setfood(5);
    expectedCost.Setwood(6);
    expectedCost.Setstone(7);
    expectedCost.Setgem(8);
    expectedCost.Sethealer(9);
    // Inventory items take two cells each, the gain before the cost: item 1 gains from cell 32 and
    // costs from 33, item 75 from 180 and 181.
    expectedCost.Setinv_it1_castiron_ingot(33);
    expectedCost.Setinv_it75(181);
    EXPECT_EQ(cost.amounts, expectedCost);
    EXPECT_EQ(cost.time, 10);

    ResourcesAmount expectedGive;
    expectedGive.Setfood(11);
    expectedGive.Setwood(12);
    expectedGive.Setstone(13);
    expectedGive.Setgem(14);
    expectedGive.Setcoll_anchor(17);
    expectedGive.Setcoll_wizards_hat(30);
    expectedGive.Setinv_it1_castiron_ingot(32);
    expectedGive.Setinv_it75(180);
    EXPECT_EQ(give.amounts, expectedGive);
    EXPECT_EQ(give.time, 0);
}

TEST(ConfigParser, EmptyCellsReadAsZeroAndExtraCellsAreIgnored) {
    // The second row fills cell 182, one past the last cell that counts, and its 5 must not show
    // up.
    const std::string text = ActionTable(
        {ActionRow("act_gather_food", {}), ActionRow("act_gather_wood", {{182, "5"}}, 190)});
    const ConfigData data = ConfigParser::GetConfigData(text);
    ASSERT_EQ(data.costs.actions_resources.size(), 2u);
    EXPECT_EQ(data.costs.actions_resources[0].amounts, ResourcesAmount());
    EXPECT_EQ(data.gives.actions_resources[0].amounts, ResourcesAmount());
    EXPECT_EQ(data.gives.actions_resources[1].amounts, ResourcesAmount());
}

TEST(ConfigParser, BadLinesAreSkippedWithTheirLineNumber) {
    const std::string text = "header\n" + ActionRow("act_gather_food", {{5, "1"}}) + "\n" +
                             "act_gather_wood\t1\t2\n" +  // line 3: too short
                             "\r\n" +                     // line 4: a lone carriage return
                             "   \n" +                    // line 5: blanks only
                             "\n" +                       // line 6: empty, skipped quietly
                             "\t\t5\n" +                  // line 7: no name, skipped quietly
                             // Lines 8 to 13 ask for fewer than no units, or take less than no
                             // time: a tap would order nothing.
                             ActionRow("act_gather_stone", {{1, "-1"}}) + "\n" +
                             ActionRow("act_gather_key", {{2, "-2"}, {5, "1"}}) + "\n" +
                             ActionRow("act_remove_stone01", {{3, "-1"}, {2, "1"}}) + "\n" +
                             ActionRow("act_remove_stone02", {{4, " -1"}}) + "\n" +
                             ActionRow("act_remove_stone03", {{9, "-2147483648"}}) + "\n" +
                             ActionRow("act_remove_wood01", {{2, "1"}, {10, "-5"}}) + "\n" +
                             // line 14: a negative price is the table's own business
                             ActionRow("act_remove_wood02", {{2, "1"}, {5, "-3"}}) + "\n" +
                             // lines 15 and 16: numbers a count cannot hold
                             ActionRow("act_remove_wood03", {{2, "1"}, {6, "2147483648"}}) + "\n" +
                             ActionRow("act_remove_swamp01", {{181, " -99999999999\r"}}) + "\n" +
                             // line 17: the cells that are not read may hold anything
                             ActionRow("act_remove_swamp02", {{15, "99999999999"}, {31, "1e99"}}) +
                             "\n" + ActionRow("act_gather_gem", {{5, "3"}});  // no final line feed
    // The capture has to exist before the parser runs, or the warnings are missed.
    engine::LogCapture log;
    const ConfigData data = ConfigParser::GetConfigData(text);
    ASSERT_EQ(data.costs.actions_resources.size(), 4u);
    ASSERT_EQ(data.gives.actions_resources.size(), 4u);
    EXPECT_EQ(data.costs.actions_resources[0].name, "act_gather_food");
    EXPECT_EQ(data.costs.actions_resources[1].name, "act_remove_wood02");
    EXPECT_EQ(data.costs.actions_resources[1].amounts.food(), -3);
    EXPECT_EQ(data.costs.actions_resources[2].name, "act_remove_swamp02");
    EXPECT_EQ(data.costs.actions_resources[3].name, "act_gather_gem");
    EXPECT_EQ(data.costs.actions_resources[3].amounts.food(), 3);
    EXPECT_EQ(data.gives.actions_resources[1].name, "act_remove_wood02");
    // The blank after the number keeps a short line number from matching a longer one that begins
    // with it.
    for (int line : {3, 4, 5, 8, 9, 10, 11, 12, 13, 15, 16}) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line " + std::to_string(line) + " "), 1)
            << line;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "(act_remove_wood01) takes -5 seconds"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "(act_gather_key) asks for -2 worker"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "(act_remove_swamp01) cell 181 holds"), 1);
    // Eleven entries for the eleven lines above: the other lines logged nothing at all.
    EXPECT_EQ(log.Entries().size(), 11u);
}

}  // namespace
}  // namespace game

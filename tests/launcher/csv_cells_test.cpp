// CSV cells for spreadsheets: quoting, and texts that a spreadsheet would run as formulas.
#include "launcher/teacher/csv_cells.hpp"

#include <gtest/gtest.h>

using launcher::teacher::appendCsvRow;
using launcher::teacher::csvCell;

TEST(CsvCells, QuotingAndFormulaGuard) {
    struct Case {
        std::string text, cell;
    };
    const Case cases[] = {
        {"Mary Jones", "Mary Jones"},
        {"", ""},
        {"Ng, Bob", "\"Ng, Bob\""},
        {"Zo\xC3\xAB \"Z\" O'Hara", "\"Zo\xC3\xAB \"\"Z\"\" O'Hara\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-1+2", "'-1+2"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"\tx", "'\tx"},
        {"\r=1", "\"'\r=1\""},
        {"-", "'-"},
        {"-.", "'-."},
        {"-1.2.3", "'-1.2.3"},
        // Plain negative numbers stay numbers.
        {"-12", "-12"},
        {"-1.5", "-1.5"},
        {"-.5", "-.5"},
        // Only the first character counts.
        {"1=1", "1=1"},
        {"a@b", "a@b"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvCell(c.text), c.cell) << c.text;
}

TEST(CsvCells, RowsEndInCrLf) {
    std::string out;
    appendCsvRow(out, {"a", "b,c", ""});
    appendCsvRow(out, {"=x"});
    EXPECT_EQ(out, "a,\"b,c\",\r\n'=x\r\n");
}

// Cells and rows of the CSV files the teacher's desk writes for spreadsheets: UTF-8 text,
// CR LF line ends, quoting as RFC 4180 has it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher::teacher {

// One cell. A text holding a comma, a double quote, CR or LF stands between double quotes,
// each double quote doubled. A text a spreadsheet would take as a formula (one that starts
// with =, +, -, @, TAB or CR) gets an apostrophe in front, so that it is shown as typed;
// a plain negative number (-12, -0.5) stays as it is, a spreadsheet reads it as the number.
std::string csvCell(std::string_view text);

// Appends the cells as one row, separated by commas, ended by CR LF.
void appendCsvRow(std::string& out, const std::vector<std::string>& cells);

}  // namespace launcher::teacher

/*
 * Builds CSV text for spreadsheets: appendCsvRow joins the cells, and csvCell first disarms what
 * looks like a formula, then quotes.
 */
#include "launcher/teacher/csv_cells.hpp"

namespace launcher::teacher {

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// "-" and digits, with at most one point among them: -12, -1.5, -.5.
bool isNegativeNumber(std::string_view text) {
    // A lone "-" is too short, "-." has no digit and -1+2 holds another sign, so all three count
    // as formulas.
    if (text.size() < 2 || text[0] != '-') return false;
    bool digit = false, point = false;
    for (char ch : text.substr(1)) {
        if (isDigit(ch)) digit = true;
        else if (ch == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

bool looksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    const char first = text[0];
    const bool risky = first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    return risky && !isNegativeNumber(text);
}

}  // namespace

std::string csvCell(std::string_view text) {
    std::string cell;
    if (looksLikeFormula(text)) cell += '\'';
    cell += text;
    // Tested after the apostrophe is added, so that it lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char ch : cell) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

void appendCsvRow(std::string& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        out += csvCell(cells[i]);
    }
    out += "\r\n";
}

}  // namespace launcher::teacher

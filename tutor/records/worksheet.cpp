/*
 * Puts laid-out worksheet pages on the printer or into a text file, and builds the settings lines
 * and print command that go with them. The printer gets the lines as they come; the file gets them
 * converted from code page 437 to UTF-8. A WorksheetFile holds its channel from construction until
 * finish() closes it or the destructor drops it. They share one channel, so one must be done
 * before the next is made.
 */
#include "tutor/records/worksheet.hpp"

#include "common/console/cp437.hpp"
#include "common/values.hpp"
#include "tutor/records/file_names.hpp"

namespace tutor {

std::string worksheetFileName(const std::string& typed) { return withExtension(typed, ".TXT"); }

std::vector<std::string> worksheetSettingLines(const NumberSettings& s) {
    using common::numberText;
    common::Wide low = common::powerOf(10, s.powerOfTen);
    float lowest = common::store(low);
    // Multiplied from the wide value, not from the stored lowest: powerOfTen 2 and numberSeed 9
    // show 100 to 900.
    float highest = common::store(low * s.numberSeed);
    return {" Digits = " + numberText(s.numberSeed) + "    Power 10 = " + numberText(s.powerOfTen) +
                "    Range = " + numberText(lowest) + "  to " + numberText(highest),
            std::string(" and we will use ") +
                (s.signMode == 1 ? "Positive and Negative numbers" : "only Positive Numbers")};
}

void printWorksheet(common::Console& console, const std::vector<WorksheetPage>& pages) {
    auto& out = console.printer();
    for (const WorksheetPage& page : pages) {
        for (const std::string& line : page) {
            // A full line gets its line end from the printer itself.
            auto ending = line.size() == static_cast<size_t>(worksheetLineWidth) ? common::Ending::None
                                                                                : common::Ending::LineEnd;
            common::printText(out, line, ending);
        }
        common::printText(out, "\f", common::Ending::None);
    }
    console.endPrintJob();
}

std::string worksheetPrintCommand(const std::string& fileName) {
    const std::string name = common::cp437::toUtf8(fileName, common::cp437::Controls::Text);
    const bool plain = !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                               "0123456789._/-") == std::string::npos;
    std::string quoted = plain ? name : "'";
    if (!plain) {
        // A single quote cannot stand inside single quotes, so each closes the string, adds an
        // escaped quote and reopens it: IT'S.TXT becomes 'IT'\''S.TXT'.
        for (char ch : name) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        quoted += '\'';
    }
    return "To print this worksheet whole: lp -o cpi=12 -o lpi=8 " + quoted;
}

WorksheetFile::WorksheetFile(common::Console& console, const std::string& name) : console_(console), name_(name) {
    // If this throws, the destructor does not run, so nothing is abandoned here.
    console_.openFile(name, "O", fileChannel);
}

WorksheetFile::~WorksheetFile() {
    // Closing would put the part written so far in place; dropping keeps the old file.
    if (!finished_) console_.abandonFile(fileChannel);
}

void WorksheetFile::finish(const std::vector<WorksheetPage>& pages) {
    using common::cp437::Controls;
    auto& out = console_.channel(fileChannel);
    common::printText(out, worksheetPrintCommand(name_), common::Ending::LineEnd);
    bool first = true;
    for (const WorksheetPage& page : pages) {
        // Goes before each page but the first, so three pages get two form feeds, where
        // printWorksheet sends three.
        if (!first) common::printText(out, "\f", common::Ending::None);
        first = false;
        for (const std::string& line : page)
            common::printText(out, common::cp437::toUtf8(line, Controls::Text), common::Ending::LineEnd);
    }
    finished_ = true;  // closing drops the channel whether or not the file can be put in place
    console_.closeFile(fileChannel);
}

}  // namespace tutor

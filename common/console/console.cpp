#include "common/console/console.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/errors.hpp"
#include "common/keys.hpp"
#include "common/values.hpp"

namespace common {

namespace {

constexpr size_t longestChannelFile = 64u << 20;  // a larger file to read is out of memory
constexpr int lastFieldColumn = Screen::columns - 1;  // a typed line's last column

class ScreenDestination : public Destination {
public:
    explicit ScreenDestination(Screen& s) : screen_(s) {}
    int column() const override { return screen_.cursorColumn(); }
    void put(std::uint8_t ch) override { screen_.writeChar(ch); }
    void lineEnd() override { screen_.lineEnd(); }
    void lineBreak() override { screen_.lineEnd(); }

private:
    Screen& screen_;
};

// The printer line is 80 columns: after the 80th character a line end follows at once.
// A job is built here whole and handed to the printer only when it ends. Pages are
// printerPageLines lines. A full page gets its form feed only when more is printed, and
// the empty lines that run past its end are dropped unless more follows them, so no form
// feed comes right after a full page and no sheet holds only empty lines; a form feed on a
// page with nothing on it is dropped, so no job begins with one.
class PrinterDestination : public Destination {
public:
    int column() const override { return column_; }
    void put(std::uint8_t ch) override {
        if (ch == 12) {
            if (lines_ > 0 || column_ > 1) newPage();
            overflow_ = 0;
            return;
        }
        if (lines_ >= printerPageLines) turnPage();
        job_ += static_cast<char>(ch);
        if (++column_ > 80) lineEnd();
    }
    void lineEnd() override {
        column_ = 1;
        if (lines_ >= printerPageLines) {
            ++overflow_;
            return;
        }
        job_ += "\r\n";
        ++lines_;
    }
    void lineBreak() override { lineEnd(); }

    void beginKeep() {
        keepStart_ = job_.size();
        keepLines_ = lines_;
        keepPages_ = pages_;
    }
    // When a page ended inside what was printed since beginKeep(), and that did not start
    // at the top of a page, it is printed again from the top of a new page.
    void endKeep() {
        if (!keepStart_ || pages_ == keepPages_ || keepLines_ == 0) {
            keepStart_.reset();
            return;
        }
        std::string block = job_.substr(*keepStart_);
        std::erase(block, '\f');
        for (; overflow_ > 0; --overflow_) block += "\r\n";
        job_.resize(*keepStart_);
        lines_ = keepLines_;
        pages_ = keepPages_;
        column_ = 1;
        keepStart_.reset();
        newPage();
        for (size_t i = 0; i < block.size(); ++i) {
            if (block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n') {
                lineEnd();
                ++i;
            } else {
                put(static_cast<std::uint8_t>(block[i]));
            }
        }
    }

    std::string takeJob() {
        std::string job;
        job.swap(job_);
        reset();
        return job;
    }
    void reset() {
        job_.clear();
        column_ = 1;
        lines_ = overflow_ = pages_ = 0;
        keepStart_.reset();
    }

private:
    void newPage() {
        job_ += '\f';
        column_ = 1;
        lines_ = 0;
        ++pages_;
    }
    // The next page of a full one, with the empty lines that ran past its end.
    void turnPage() {
        const int blank = overflow_;
        overflow_ = 0;
        newPage();
        for (int i = 0; i < blank; ++i) lineEnd();
        if (lines_ >= printerPageLines) turnPage();
    }

    std::string job_;
    int column_ = 1;
    int lines_ = 0;     // line ends on the current page
    int overflow_ = 0;  // line ends past the end of a full page, not yet written
    int pages_ = 0;     // pages ended in this job
    std::optional<size_t> keepStart_;
    int keepLines_ = 0, keepPages_ = 0;
};

// A file channel: characters as they are, no fitting, CR LF line ends.
class FileDestination : public Destination {
public:
    explicit FileDestination(FileWriter& w) : writer_(w) {}
    int column() const override { return column_; }
    bool fits() const override { return false; }
    void put(std::uint8_t ch) override {
        char c = static_cast<char>(ch);
        writer_.write(std::string_view(&c, 1));
        ++column_;
    }
    void lineEnd() override {
        writer_.write("\r\n");
        column_ = 1;
    }
    void lineBreak() override { put('\r'); }

private:
    FileWriter& writer_;
    int column_ = 1;
};

// The DOS-style match of one part of a name ("*" any run, "?" any one character).
bool matchesPart(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*') {
        for (size_t i = 0; i <= text.size(); ++i)
            if (matchesPart(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    if (text.empty()) return false;
    if (pattern[0] != '?' && pattern[0] != text[0]) return false;
    return matchesPart(pattern.substr(1), text.substr(1));
}

std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool matchesPattern(std::string_view pattern, std::string_view name) {
    auto [pn, pe] = splitName(pattern);
    auto [nn, ne] = splitName(name);
    if (pattern.find('.') == std::string_view::npos) return matchesPart(pn, nn) && ne.empty();
    return matchesPart(pn, nn) && matchesPart(pe, ne);
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

struct Console::Channel {
    // Reading
    std::string content;
    size_t position = 0;
    // Writing
    std::unique_ptr<FileWriter> writer;
    std::unique_ptr<FileDestination> out;
};

Console::Console(Terminal& terminal, Printer& printer, FileSystem& files, Clock& clock)
    : terminal_(terminal), printerDevice_(printer), files_(files), clock_(clock),
      display_(std::make_unique<ScreenDestination>(screen_)),
      printer_(std::make_unique<PrinterDestination>()) {}

Console::~Console() = default;

std::string Console::pollKey() {
    if (quitPending_) {
        quitPending_ = false;
        throw QuitRequest{};
    }
    terminal_.show(screen_);
    std::string key = terminal_.pollKey();
    if (key == keys::hangUp) throw HangUp{};
    if (keys::isQuitRequest(key)) throw QuitRequest{};
    return key;
}

std::string Console::waitKey() {
    for (;;) {
        std::string k = pollKey();
        if (!k.empty()) return k;
        terminal_.waitForKey();
    }
}

std::string Console::inputLine(std::string_view prompt, std::string_view offered) {
    return inputLine(prompt, offered, maxLineLength);
}

std::string Console::inputLine(std::string_view prompt, std::string_view offered, size_t longest, int messageBlanks) {
    longest = std::min(longest, maxLineLength);
    for (;;) {
        printText(*display_, prompt, Ending::None);
        printText(*display_, "? ", Ending::None);
        // The field runs from the cursor to column 79 of its row, so that the cursor after
        // it stays on the row: a line longer than the field shows its last characters, and
        // nothing typed or pasted wraps, scrolls or overwrites the rows around it.
        auto lastColumn = [&](int row) {
            const bool inMessageArea =
                messageBlanks > 0 && row >= layout::messageTop && row < layout::messageTop + layout::messageRows;
            return inMessageArea ? layout::lastClearedColumn(row, messageBlanks) : lastFieldColumn;
        };
        if (screen_.cursorColumn() > lastColumn(screen_.cursorRow())) screen_.lineEnd();
        const int row = screen_.cursorRow(), start = screen_.cursorColumn();
        const size_t room = static_cast<size_t>(std::max(1, lastColumn(row) - start + 1));
        size_t drawn = 0;  // cells of the field that show typed characters
        std::string line;
        std::vector<bool> lacking;  // which characters stand for a letter not kept
        auto show = [&] {
            const size_t from = line.size() > room ? line.size() - room : 0;
            screen_.moveCursor(row, start);
            for (size_t n = from; n < line.size(); ++n) screen_.writeChar(static_cast<std::uint8_t>(line[n]));
            const size_t shown = line.size() - from;
            for (size_t n = shown; n < drawn; ++n) screen_.writeChar(' ');
            drawn = shown;
            screen_.moveCursor(row, start + static_cast<int>(shown));
        };
        auto type = [&](std::uint8_t c, bool lacks = false) {
            if (c < 32 || c == 127 || line.size() >= longest) return;
            lacking.push_back(lacks);
            line += static_cast<char>(c);
            show();
        };
        for (char c : offered) type(static_cast<std::uint8_t>(c));
        offered = {};
        for (;;) {
            std::string k = waitKey();
            if (k == keys::lackingLetter) type('?', true);
            if (k.size() != 1) continue;  // extended keys do nothing here
            auto c = static_cast<std::uint8_t>(k[0]);
            if (c == keys::codeReturn) break;
            if (c == keys::codeBackspace) {
                if (line.empty()) continue;
                line.pop_back();
                lacking.pop_back();
                show();
                continue;
            }
            type(c);
        }
        screen_.lineEnd();
        // The letters not kept leave the text; the caller can tell that they were typed.
        lettersNotKept_ = static_cast<int>(std::count(lacking.begin(), lacking.end(), true));
        lastLineShown_ = line;
        if (lettersNotKept_ > 0) {
            std::string kept;
            for (size_t n = 0; n < line.size(); ++n)
                if (!lacking[n]) kept += line[n];
            line = kept;
        }

        size_t i = line.find_first_not_of(' ');
        if (i == std::string::npos) return {};
        std::string item;
        size_t rest;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                item = line.substr(i + 1);
                rest = line.size();
            } else {
                item = line.substr(i + 1, close - i - 1);
                rest = close + 1;
            }
        } else {
            size_t comma = line.find(',', i);
            rest = comma == std::string::npos ? line.size() : comma;
            item = line.substr(i, rest - i);
            item.erase(item.find_last_not_of(' ') + 1);
        }
        if (line.find_first_not_of(' ', rest) == std::string::npos) return item;
        printText(*display_, "Redo from start", Ending::LineEnd);
    }
}

void Console::dropTypedKeys() {
    if (terminal_.dropTypedKeys()) quitPending_ = true;
}

void Console::endPrintJob() {
    std::string job = static_cast<PrinterDestination&>(*printer_).takeJob();
    // The spooler ends a job's last page itself: a form feed there would only eject an
    // empty sheet (after a full page of printerPageLines lines, say).
    while (!job.empty() && job.back() == '\f') job.pop_back();
    if (job.empty()) return;
    // The notice on the screen is up before the wait, and what is typed during the wait
    // answers nothing: neither the report of a failure nor the question after a success.
    terminal_.show(screen_);
    try {
        printerDevice_.printJob(job);
    } catch (...) {
        dropTypedKeys();
        throw;
    }
    dropTypedKeys();
}

void Console::abandonPrintJob() { static_cast<PrinterDestination&>(*printer_).reset(); }

void Console::beginPrinterKeep() { static_cast<PrinterDestination&>(*printer_).beginKeep(); }

void Console::endPrinterKeep() { static_cast<PrinterDestination&>(*printer_).endKeep(); }

Destination& Console::channel(int number) {
    if (!isOpen(number) || !channels_[number]->out) raiseError(err::badFileNumber, "channel not open for output");
    return *channels_[number]->out;
}

bool Console::isOpen(int channel) const {
    return channel >= 1 && channel < static_cast<int>(channels_.size()) && channels_[channel] != nullptr;
}

void Console::checkFileName(const std::string& name) {
    // Files of the current directory only: no separators, no empty names, no hidden names.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
        name[0] == '.')
        raiseError(err::badFileName, name);
}

std::string Console::readFile(const std::string& name, std::size_t limit) {
    checkFileName(name);
    return files_.readFile(name, limit);
}

bool Console::fileExists(const std::string& name) {
    for (const auto& e : files_.listDirectory())
        if (e.name == name) return true;
    return false;
}

void Console::openFile(const std::string& name, std::string_view mode, int channel) {
    if (channel < 1 || channel >= static_cast<int>(channels_.size())) raiseError(err::badFileNumber, "channel");
    if (channels_[channel]) raiseError(err::fileAlreadyOpen, name);
    checkFileName(name);
    auto ch = std::make_unique<Channel>();
    if (mode == "I") {
        ch->content = files_.readFile(name, longestChannelFile);
        if (ch->content.size() > longestChannelFile) raiseError(err::outOfMemory, name);
    } else if (mode == "O") {
        ch->writer = files_.createFile(name);
        ch->out = std::make_unique<FileDestination>(*ch->writer);
    } else {
        raiseError(err::badFileMode, std::string(mode));
    }
    channels_[channel] = std::move(ch);
}

namespace {
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

// The input channel, its position moved past blanks and line ends to the next item.
Console::Channel& Console::nextItem(int number) {
    if (!isOpen(number) || channels_[number]->writer) raiseError(err::badFileNumber, "channel not open for input");
    Channel& ch = *channels_[number];
    const std::string& s = ch.content;
    size_t& i = ch.position;
    while (i < s.size() && (s[i] == ' ' || isLineEnd(s[i]))) ++i;
    if (i >= s.size()) raiseError(err::inputPastEnd, "end of file");
    return ch;
}

std::string Console::readText(int number) {
    Channel& ch = nextItem(number);
    const std::string& s = ch.content;
    size_t& i = ch.position;
    std::string item;
    if (s[i] == '"') {
        size_t close = s.find('"', i + 1);
        size_t end = close == std::string::npos ? s.size() : close;
        item = s.substr(i + 1, end - i - 1);
        i = close == std::string::npos ? s.size() : close + 1;
        while (i < s.size() && s[i] == ' ') ++i;
    } else {
        size_t end = i;
        while (end < s.size() && s[end] != ',' && !isLineEnd(s[end])) ++end;
        item = s.substr(i, end - i);
        i = end;
    }
    if (item.size() > maxLineLength) item.resize(maxLineLength);
    if (i < s.size() && s[i] == ',') ++i;
    else if (i < s.size() && s[i] == '\r') {
        ++i;
        if (i < s.size() && s[i] == '\n') ++i;
    } else if (i < s.size() && s[i] == '\n') {
        ++i;
    }
    return item;
}

double Console::readNumberItem(int number) {
    Channel& ch = nextItem(number);
    const std::string& s = ch.content;
    size_t& i = ch.position;
    size_t end = i;
    while (end < s.size() && s[end] != ' ' && s[end] != ',' && !isLineEnd(s[end])) ++end;
    double value = readNumber(std::string_view(s).substr(i, end - i));
    // The rest of the number's line is skipped.
    i = end;
    while (i < s.size() && !isLineEnd(s[i])) ++i;
    if (i < s.size() && s[i] == '\r') ++i;
    if (i < s.size() && s[i] == '\n') ++i;
    return value;
}

void Console::closeFile(int number) {
    if (!isOpen(number)) return;
    auto ch = std::move(channels_[number]);
    if (ch->writer) ch->writer->commit();
}

bool Console::closeNewFile(int number) {
    if (!isOpen(number) || !channels_[number]->writer) raiseError(err::badFileNumber, "channel not open for output");
    auto ch = std::move(channels_[number]);
    return ch->writer->commitIfAbsent();
}

void Console::abandonFile(int number) {
    if (isOpen(number)) channels_[number].reset();
}

void Console::closeAll() {
    for (int c = 1; c < static_cast<int>(channels_.size()); ++c) closeFile(c);
}

namespace {
std::vector<DirectoryEntry> matchingEntries(FileSystem& files, std::string_view pattern) {
    std::vector<DirectoryEntry> matches;
    for (auto& e : files.listDirectory()) {
        if (e.name.empty() || e.name[0] == '.') continue;
        if (matchesPattern(pattern, e.name)) matches.push_back(std::move(e));
    }
    return matches;
}

std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}
}  // namespace

std::string cutName(std::string_view name, size_t width) {
    if (name.size() <= width) return std::string(name);
    const size_t dot = name.rfind('.');
    // A short extension stays, so that the kind of file still shows.
    size_t kept = dot != std::string_view::npos && dot > 0 && name.size() - dot <= 4 ? name.size() - dot : 0;
    if (width < kept + 2) kept = 0;
    if (width == 0) return {};
    return std::string(name.substr(0, width - 1 - kept)) + cutMark + std::string(name.substr(name.size() - kept));
}

std::vector<std::string> Console::fileNames(std::string_view pattern) {
    std::vector<std::string> names;
    for (auto& e : matchingEntries(files_, pattern)) names.push_back(std::move(e.name));
    return names;
}

void Console::listFiles(std::string_view pattern, std::string_view noneText) {
    // A folder's path too long for its row keeps its end, the part that names the folder.
    constexpr size_t pathRoom = 79;
    const std::string folder = files_.currentDirectory();
    print(folder.size() <= pathRoom ? folder : "..." + folder.substr(folder.size() - (pathRoom - 3)));
    std::vector<DirectoryEntry> matches = matchingEntries(files_, pattern);
    if (matches.empty()) {
        if (noneText.empty()) raiseError(err::fileNotFound, std::string(pattern));
        print(noneText);
    }

    constexpr int slot = 18;
    // A short name is listed in a column of 8, its extension in a column of 4 with the dot.
    constexpr size_t nameColumn = 8, extensionColumn = 3;
    for (const auto& e : matches) {
        auto [name, ext] = splitName(e.name);
        std::string text(name);
        if (name.size() <= nameColumn && ext.size() <= extensionColumn) {
            text.resize(nameColumn, ' ');
            std::string extension = ext.empty() && e.name.find('.') == std::string::npos ? "" : "." + std::string(ext);
            extension.resize(extensionColumn + 1, ' ');
            text += extension;
            text += e.isDirectory ? "<DIR> " : "      ";
        } else if (e.isDirectory) {
            // Any other name keeps to its cell, cut where it is longer: 12 columns before
            // "<DIR> ", or 17 and a blank for a file.
            text = padded(cutName(e.name, slot - 6), slot - 6) + "<DIR> ";
        } else {
            text = padded(cutName(e.name, slot - 1), slot);
        }
        if (screen_.cursorColumn() != 1 && static_cast<int>(text.size()) > 81 - screen_.cursorColumn())
            screen_.lineEnd();
        printText(*display_, text, Ending::None);
        if (screen_.cursorColumn() + slot > 81) screen_.lineEnd();
    }
    if (screen_.cursorColumn() != 1) screen_.lineEnd();
    print(numberTextDouble(files_.freeBytes()) + " ", Ending::None);
    print("Bytes free", Ending::None);
}

std::string Console::dateText() {
    ClockReading t = clock_.now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

std::string Console::timeText() {
    ClockReading t = clock_.now();
    int h = t.hour, m = t.minute, s = t.second;
    if (t.microsecond / 10000 >= 50) {
        if (++s == 60) {
            s = 0;
            if (++m == 60) {
                m = 0;
                ++h;  // may reach 24: the carry is not wrapped
            }
        }
    }
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

void Console::endProgram() {
    closeAll();
    throw ProgramEnd{};
}

}  // namespace common

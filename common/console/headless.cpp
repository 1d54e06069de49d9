/*
 * Keys, print jobs and files are held in memory, where a test can set and inspect them. Scripted
 * keys wait in one deque whose first typedDuringWait_ entries count as typed during a device wait,
 * so code that adds or takes keys at the front must keep that count in step. A written file
 * reaches the map when its writer commits.
 */
#include "common/console/headless.hpp"

#include <algorithm>

#include "common/errors.hpp"

namespace common {

std::string ScriptedTerminal::pollKey() {
    if (keys_.empty()) return {};
    // The counted keys stand first, so reading one leaves one fewer for dropTypedKeys() to take.
    if (typedDuringWait_ > 0) --typedDuringWait_;
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

void ScriptedTerminal::waitForKey() {
    if (keys_.empty()) throw KeysExhausted{};
}

void ScriptedTerminal::typeDuringWait(std::string_view text) {
    // Typed now, so ahead of every key scripted for later.
    for (auto it = text.rbegin(); it != text.rend(); ++it) keys_.emplace_front(1, *it);
    typedDuringWait_ += text.size();
}

bool ScriptedTerminal::dropTypedKeys() {
    ++drops;
    bool quitAsked = false;
    for (; typedDuringWait_ > 0 && !keys_.empty(); --typedDuringWait_) {
        // A quit key is dropped like the others, but the result still tells the caller about it.
        quitAsked = quitAsked || keys::isQuitRequest(keys_.front());
        keys_.pop_front();
    }
    typedDuringWait_ = 0;
    return quitAsked;
}

void ScriptedTerminal::type(std::string_view text) {
    for (char c : text) keys_.emplace_back(1, c);
}

void CapturePrinter::printJob(std::string_view bytes) {
    if (onJob) onJob(bytes);
    if (failWith != 0) raiseError(failWith, "printer");
    jobs.emplace_back(bytes);
}

std::string CapturePrinter::all() const {
    std::string s;
    for (const auto& j : jobs) s += j;
    return s;
}

std::string MemoryFileSystem::readFile(const std::string& name, std::size_t limit) {
    auto named = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (named(directories) || named(specials)) raiseError(err::pathFileAccessError, name);
    auto it = files.find(name);
    if (it == files.end()) raiseError(err::fileNotFound, name);
    // One byte beyond the limit shows the caller that the file is longer: limit 10 on 25 bytes
    // returns 11. npos stays as it is, since adding 1 would wrap to 0.
    return it->second.substr(0, limit == std::string::npos ? limit : limit + 1);
}

namespace {
class MemoryWriter : public FileWriter {
public:
    MemoryWriter(MemoryFileSystem& fs, std::string name) : fs_(fs), name_(std::move(name)) {}
    void write(std::string_view bytes) override { content_.append(bytes); }
    void commit() override {
        if (fs_.failCommitWith != 0) raiseError(fs_.failCommitWith, name_);
        fs_.files[name_] = content_;
    }
    bool commitIfAbsent() override {
        // A name already taken returns false before failCommitWith is looked at.
        if (fs_.files.count(name_)) return false;
        commit();
        return true;
    }

private:
    MemoryFileSystem& fs_;
    std::string name_;
    std::string content_;
};
}  // namespace

std::unique_ptr<FileWriter> MemoryFileSystem::createFile(const std::string& name) {
    if (failCreateWith != 0) raiseError(failCreateWith, name);
    return std::make_unique<MemoryWriter>(*this, name);
}

std::vector<DirectoryEntry> MemoryFileSystem::listDirectory() {
    std::vector<DirectoryEntry> out;
    for (const auto& d : directories) out.push_back({d, true});
    for (const auto& d : specials) out.push_back({d, false});
    for (const auto& [name, content] : files) out.push_back({name, false});
    return out;
}

}  // namespace common

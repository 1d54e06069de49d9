#include "common/browser/browser_files.hpp"

#include <emscripten.h>
#include <sys/stat.h>

#include "common/errors.hpp"

namespace common {

namespace {

// clang-format off
// The folder in memory, made the current directory, then filled from the browser's
// storage (web/page.js); a browser that refuses storage leaves it empty, and the page says
// that nothing will be kept.
EM_ASYNC_JS(void, pageOpenFolder, (const char* path), {
    const folder = UTF8ToString(path);
    if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    FS.chdir(folder);
    await Module.meridoxPage.storage.open();
});
EM_ASYNC_JS(void, pageRefreshFolder, (), {
    await Module.meridoxPage.refreshFolder();
});
// 0 stored (or kept for the session only), 1 present already (onlyIfAbsent), 2 the
// storage is full, 3 the storage failed otherwise.
EM_ASYNC_JS(int, pageStoreFile, (const char* name, const char* bytes, int length, int onlyIfAbsent), {
    const page = Module.meridoxPage;
    const path = UTF8ToString(name);
    const contents = HEAPU8.slice(bytes, bytes + length);
    try {
        return (await page.storage.store(path, contents, onlyIfAbsent !== 0)) === "present" ? 1 : 0;
    } catch (error) {
        console.error("MERIDOX: storing a file failed", path, error);
        const full = error && error.name === "QuotaExceededError";
        page.storageFailed(path, full);
        return full ? 2 : 3;
    }
});
EM_ASYNC_JS(double, pageFreeBytes, (), {
    try {
        const e = await navigator.storage.estimate();
        return Math.max(0, (e.quota || 0) - (e.usage || 0));
    } catch (e) {
        return 0;
    }
});
// clang-format on

// Keeps the file's bytes as they are written; on commit stores that one file, then puts it
// in the folder, so the folder never shows a file the storage does not hold.
class StoredWriter : public FileWriter {
public:
    StoredWriter(std::string name, std::unique_ptr<FileWriter> inner) : name_(std::move(name)), inner_(std::move(inner)) {}
    void write(std::string_view bytes) override {
        inner_->write(bytes);
        bytes_.append(bytes);
    }
    void commit() override {
        store(false);
        inner_->commit();
    }
    // The storage's own check (in the transaction) catches a file of that name from
    // another tab that this folder has not seen yet.
    bool commitIfAbsent() override {
        struct stat st {};
        if (::stat(name_.c_str(), &st) == 0) return false;
        if (!store(true)) return false;
        return inner_->commitIfAbsent();
    }

private:
    // False when onlyIfAbsent and another tab stored a file of that name first.
    bool store(bool onlyIfAbsent) {
        switch (pageStoreFile(name_.c_str(), bytes_.data(), static_cast<int>(bytes_.size()), onlyIfAbsent ? 1 : 0)) {
        case 0: return true;
        case 1: return false;
        case 2: raiseError(err::diskFull, name_ + ": the browser's storage is full");
        default: raiseError(err::deviceIoError, name_ + ": the browser refused to store the file");
        }
        return false;
    }
    std::string name_;
    std::unique_ptr<FileWriter> inner_;
    std::string bytes_;
};

}  // namespace

std::string BrowserFileSystem::readFile(const std::string& name, std::size_t limit) {
    pageRefreshFolder();
    return folder_.readFile(name, limit);
}

std::unique_ptr<FileWriter> BrowserFileSystem::createFile(const std::string& name) {
    return std::make_unique<StoredWriter>(name, folder_.createFile(name));
}

std::vector<DirectoryEntry> BrowserFileSystem::listDirectory() {
    pageRefreshFolder();
    return folder_.listDirectory();
}

double BrowserFileSystem::freeBytes() { return pageFreeBytes(); }

void openStoredFolder(const std::string& path) {
    // This C library starts with a umask that takes every permission away (new files would
    // be unreadable once written); the usual 022 of a login is what the files expect.
    ::umask(022);
    pageOpenFolder(path.c_str());
}

}  // namespace common

#include "common/devices/browser_files.hpp"

#include <emscripten.h>
#include <sys/stat.h>

#include "common/errors.hpp"

namespace common {

namespace {

// clang-format off
EM_ASYNC_JS(int, pageOpenFolder, (const char* path), {
    const folder = UTF8ToString(path);
    try {
        if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        await new Promise((resolve, reject) => FS.syncfs(true, (e) => (e ? reject(e) : resolve())));
        FS.chdir(folder);
        return 0;
    } catch (e) {
        console.error("MERIDOX: the stored folder cannot be read", e);
        return 1;
    }
});
// Stores the folder; the page's own uploads go through the same queue.
EM_ASYNC_JS(int, pageStoreFolder, (), {
    return (await Module.meridoxPage.storeFolder()) ? 0 : 1;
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

// Commits through the folder's own writer, then stores the folder.
class StoredWriter : public FileWriter {
public:
    explicit StoredWriter(std::unique_ptr<FileWriter> inner) : inner_(std::move(inner)) {}
    void write(std::string_view bytes) override { inner_->write(bytes); }
    void commit() override {
        inner_->commit();
        store();
    }
    bool commitIfAbsent() override {
        if (!inner_->commitIfAbsent()) return false;
        store();
        return true;
    }

private:
    static void store() {
        if (pageStoreFolder() != 0) raiseError(err::deviceIoError, "the browser refused to store the file");
    }
    std::unique_ptr<FileWriter> inner_;
};

}  // namespace

std::unique_ptr<FileWriter> BrowserFileSystem::createFile(const std::string& name) {
    return std::make_unique<StoredWriter>(folder_.createFile(name));
}

double BrowserFileSystem::freeBytes() { return pageFreeBytes(); }

void openStoredFolder(const std::string& path) {
    // This C library starts with a umask that takes every permission away (new files would
    // be unreadable once written); the usual 022 of a login is what the files expect.
    ::umask(022);
    if (pageOpenFolder(path.c_str()) != 0) raiseError(err::deviceIoError, "the stored folder cannot be read");
}

}  // namespace common

/*
 * Runs a change through the native file system, then numbers it and starts a sync under that
 * number. The page's script answers through qx_web_files_synced, and the shared counters let
 * callers compare what was changed with what was saved.
 */
#include "platform/web/WebFileSystem.h"

#include <emscripten/emscripten.h>

extern "C" void qx_web_files_sync(std::uint32_t generation);

namespace platform {
namespace {

struct SyncState {
    std::uint32_t changes = 0;
    std::uint32_t saved = 0;
    std::uint32_t failed = 0;
};

SyncState& state() {
    static SyncState s;
    return s;
}

}  // namespace

bool WebFileSystem::Changed(bool ok) {
    // Even a failed change may have touched the folder (a partial write), so
    // the folder is synced either way.
    qx_web_files_sync(++state().changes);
    return ok;
}

bool WebFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
    // The native write is the argument, so it has finished before the sync starts.
    return Changed(NativeFileSystem::WriteFile(path, bytes));
}

bool WebFileSystem::Rename(const std::string& from, const std::string& to) {
    return Changed(NativeFileSystem::Rename(from, to));
}

bool WebFileSystem::Remove(const std::string& path) {
    return Changed(NativeFileSystem::Remove(path));
}

bool WebFileSystem::CreateDirectories(const std::string& path) {
    // An existing folder is no change, so it neither raises the count nor starts a sync.
    if (NativeFileSystem::IsDirectory(path)) return true;
    return Changed(NativeFileSystem::CreateDirectories(path));
}

bool WebFileSystem::AllSaved() {
    return state().saved >= state().changes;
}
std::uint32_t WebFileSystem::changes() {
    return state().changes;
}
std::uint32_t WebFileSystem::savedChanges() {
    return state().saved;
}
std::uint32_t WebFileSystem::failedSyncs() {
    return state().failed;
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_files_synced(std::uint32_t generation, int ok) {
    auto& s = platform::state();
    // The saved count stays as it was, so the changes remain unsaved until a later sync succeeds.
    if (!ok) {
        ++s.failed;
        return;
    }
    // A number counts for all changes up to it: after 5 has arrived, a late 3 must not lower the
    // saved count.
    if (generation > s.saved) s.saved = generation;
}

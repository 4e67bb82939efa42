// A content pack with one of its files replaced by the input: loading it either gives a
// pack or a ContentError naming what is wrong, never anything else.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentLoader.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFiles[] = {"pack.json",      "files.json",        "items.json",
                                  "puzzles.json",   "places.json",       "works.json",
                                  "schedules.json", "daily-rewards.json", "rank-rewards.json", "missions.json",
                                  "adverts.json"};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

// A copy of the shipped pack, made once.
const fs::path& Pack() {
    static const fs::path folder = [] {
        const fs::path copy = fs::temp_directory_path() / ("qx-fuzz-pack-" + std::to_string(getpid()));
        fs::remove_all(copy);
        fs::copy(QX_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }();
    return folder;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// The first byte picks the file; the rest is its new text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fs::path file = Pack() / kFiles[data[0] % kFileCount];
    const std::string original = Read(file);
    Write(file, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        qxs::content::LoadPack(Pack().string());
    } catch (const qxs::content::ContentError&) {
    }
    Write(file, original);
    return 0;
}

/*
 * Unpacks a zip archive into a folder, one entry at a time. Each entry name is first reduced to
 * plain path parts, then the path is checked for links on disk, and only then are folders made and
 * contents written. Names that fail those checks are skipped with a warning, while file or archive
 * errors end the run through Stop.
 */
#include "data/ZipUtility.h"

#include <optional>
#include <vector>

#include "core/Log.h"
#include "data/GameConstant.h"
#include "platform/Services.h"
#include "platform/ZipReader.h"

namespace qx {

namespace {

constexpr const char* kExtractError = "압축 해제 중 오류 발생: ";

// The entry's path below the target folder as clean parts; nothing when it
// is absolute or climbs out of the folder.
std::optional<std::vector<std::string>> InsideParts(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&]() -> bool {
        // A ".." removes the part before it: "a/../b" becomes "b", while "../b" has nothing to
        // remove and is refused.
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            // "C:" and the like would name another drive.
            if (part.find(':') != std::string::npos) return false;
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char c : name) {
        // A zero character would end the path early where it is handled as a C string.
        if (c == '\0') return std::nullopt;
        // Both slash kinds separate parts, so a name splits the same way whichever one the archive
        // uses.
        if (c == '/' || c == '\\') {
            if (!flush()) return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last part has no separator behind it and is added here; after "a/b/" it is empty and
    // adds nothing.
    if (!flush()) return std::nullopt;
    return parts;
}

// True when the path or a folder between it and the root is a link.
bool GoesThroughLink(platform::FileSystem& files, const std::string& root,
                     const std::vector<std::string>& parts) {
    std::string path = root;
    // The target folder itself is tested first, then each longer prefix down to the full path.
    if (files.IsSymlink(path)) return true;
    for (const auto& part : parts) {
        path += "/" + part;
        if (files.IsSymlink(path)) return true;
    }
    return false;
}

// Always returns false, so a caller can log and leave in one statement.
bool Stop(const std::string& why) {
    engine::Log::Error(kExtractError + why);
    return false;
}

}  // namespace

void ZipUtility::ZipToImage(const std::string& fileName) {
    const std::string folder = GameConstant::path_default();
    ExtractZipFile(folder + "/Zips/" + fileName + ".zip", folder + "/Images/" + fileName + "/");
}

bool ZipUtility::ExtractZipFile(const std::string& zipPath, const std::string& extractPath) {
    auto& files = platform::Services::files();
    // Trailing separators are dropped because parts are joined with "/". The length test keeps a
    // lone "/" from becoming empty.
    std::string root = extractPath;
    while (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) root.pop_back();
    // The target folder is made before the archive is read, so it exists even when reading fails.
    if (!files.CreateDirectories(root)) return Stop("cannot create " + root);

    auto bytes = files.ReadFile(zipPath);
    if (!bytes) return Stop("cannot read " + zipPath);
    std::string error;
    auto archive = platform::ZipReader::Open(std::move(*bytes), &error);
    if (!archive) return Stop(error);

    for (const auto& entry : archive->entries()) {
        auto parts = InsideParts(entry.name);
        // Names such as "." or "a/.." leave no parts and would mean the target folder itself, so
        // they are skipped too.
        if (!parts || parts->empty()) {
            engine::Log::Warning("skipped archive entry outside its folder: " + entry.name);
            continue;
        }
        // Tested again for each entry, as the tree on disk changes while the loop runs.
        if (entry.IsSymlink() || GoesThroughLink(files, root, *parts)) {
            engine::Log::Warning("skipped archive entry that is or passes a link: " + entry.name);
            continue;
        }
        std::string destination = root;
        for (const auto& part : *parts) destination += "/" + part;
        if (entry.IsFolder()) {
            if (!files.CreateDirectories(destination)) return Stop("cannot create " + destination);
            continue;
        }
        // An archive may hold a file without an entry for its folder. The search for "/" always
        // succeeds, since at least one part was joined on.
        std::string parent = destination.substr(0, destination.rfind('/'));
        if (!files.CreateDirectories(parent)) return Stop("cannot create " + parent);
        // The content is read in full before writing, so an entry that cannot be read leaves an
        // existing file untouched.
        auto content = archive->Read(entry, &error);
        if (!content) return Stop(entry.name + ": " + error);
        if (!files.WriteFile(destination, *content)) return Stop("cannot write " + destination);
    }
    return true;
}

}  // namespace qx

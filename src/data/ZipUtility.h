#pragma once

#include <string>

namespace qx {

// Unpacks downloaded content archives into the data folder.
class ZipUtility {
  public:
    // "/Zips/" + fileName + ".zip" into "/Images/" + fileName + "/"; failures are
    // logged and swallowed (the skin check finds out).
    static void ZipToImage(const std::string& fileName);

    // Writes every entry under `extractPath` in archive order: names ending in
    // "/" or "\\" are folders, others files (replaced if present). An entry that
    // would land outside `extractPath`, or is a link, or would be written through
    // a link, is skipped. The first failure stops the unpacking; files already
    // written stay. Returns whether the whole archive was unpacked.
    static bool ExtractZipFile(const std::string& zipPath, const std::string& extractPath);
};

}  // namespace qx

#pragma once

#include <optional>
#include <string>
#include <vector>

// Light checks that a pack file is of the kind it claims, without decoding it.
namespace qxs::content {

bool IsPng(const std::string& bytes);
// The entry names of a zip archive's central directory; none when it is not a readable zip.
std::optional<std::vector<std::string>> ZipEntryNames(const std::string& bytes);
// The files a block-skin archive must hold at its top level (the client checks each).
std::vector<std::string> RequiredSkinEntries();

}  // namespace qxs::content

// Downloaded archives: the directory reader, every entry's data and the
// unpacking into a folder (which must never write outside it).
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "data/ZipUtility.h"
#include "platform/Services.h"
#include "platform/ZipReader.h"

using namespace qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const std::string bytes = fuzz::Text(data, size);

    if (auto archive = platform::ZipReader::Open(bytes)) {
        for (const auto& entry : archive->entries()) archive->Read(entry);
    }

    // A fresh, empty data folder for each input.
    auto owned = std::make_unique<platform::MemoryFileSystem>();
    auto* files = owned.get();
    platform::Services::Install(std::move(owned));
    files->WriteFile("/data/Zips/f.zip", bytes);
    ZipUtility::ZipToImage("f");
    for (const auto& [path, content] : files->files()) {
        if (path != "/data/Zips/f.zip" && path.rfind("/data/Images/f/", 0) != 0) {
            std::abort();  // written outside the target folder
        }
    }
    return 0;
}

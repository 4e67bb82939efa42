#pragma once

#include "platform/native/FolderResources.h"

namespace platform {

// The assets the page unpacked into the file system: those of the first scene
// before the program starts, the rest after the first frame, followed by the
// marker file kArrivedMarker.
class WebResources : public FolderResources {
  public:
    static constexpr const char* kArrivedMarker = ".all-arrived";
    using FolderResources::FolderResources;
    bool AllArrived() override {
        return Services::files().Exists(folder() + "/" + kArrivedMarker);
    }
};

}  // namespace platform

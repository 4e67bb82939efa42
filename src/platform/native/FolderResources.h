#pragma once

#include <string>

#include "platform/Resources.h"
#include "platform/Services.h"

namespace platform {

// Text resources read from the assets folder (preloaded into the web build's
// file system under the same name).
class FolderResources : public Resources {
  public:
    explicit FolderResources(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> LoadText(const std::string& name) override {
        if (name.find("..") != std::string::npos) return std::nullopt;
        return Services::files().ReadFile(folder_ + "/" + name);
    }

  protected:
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace platform

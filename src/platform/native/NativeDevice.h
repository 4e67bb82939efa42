#pragma once

#include <string>

#include "platform/Device.h"

namespace platform {

// The device facts from the environment: the language from --lang or LANG, a
// random 128-bit id created once and kept in the data folder, statvfs for space.
class NativeDevice : public Device {
  public:
    explicit NativeDevice(std::string dataFolder);

    std::string Language() override;
    std::string UniqueId() override;
    std::int64_t FreeDiskMiB() override;

    // The entry point's --lang choice wins over the environment.
    void SetLanguage(std::string language) { language_ = std::move(language); }

  private:
    std::string dataFolder_;
    std::string language_;
    std::string uniqueId_;
};

}  // namespace platform

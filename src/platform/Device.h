#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Facts about the device the game runs on.
class Device {
  public:
    virtual ~Device() = default;
    // The device language as a lower-case ISO 639-1 code ("ko", "en", ...).
    virtual std::string Language() = 0;
    // A stable identifier of this installation.
    virtual std::string UniqueId() = 0;
    // Free space of the storage that holds the data folder, in whole MiB.
    virtual std::int64_t FreeDiskMiB() = 0;
};

}  // namespace platform

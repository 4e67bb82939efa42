#pragma once

#include "platform/native/NativeDevice.h"

namespace platform {

// The device facts in a browser: the language of navigator.language, free
// space from the storage estimate (quota minus usage). The unique id is the
// native one, kept in the data folder, which lives on IndexedDB here.
class WebDevice : public NativeDevice {
  public:
    using NativeDevice::NativeDevice;

    std::string Language() override;
    // The last estimate. A browser without one (older Safari) is taken to have
    // room, since the quota it enforces is not known here anyway.
    std::int64_t FreeDiskMiB() override;
};

// "ko-KR" -> "ko"; anything that is not a two-letter code first -> "en".
std::string LanguageOfTag(const std::string& tag);

}  // namespace platform

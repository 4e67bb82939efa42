#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Log.h"
#include "platform/fake/FakeServices.h"

namespace qx::fuzz {

// Fakes for every platform service and a silent log, once per process.
inline platform::FakeServices& Setup() {
    static platform::FakeServices fakes = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return platform::InstallFakeServices();
    }();
    return fakes;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace qx::fuzz

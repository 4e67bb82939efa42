/*
 * Answers questions about the device from environment variables, a small id file and the file
 * system's free space. The id is read or created on first use through the file and random
 * services, then kept in memory.
 */
#include "platform/native/NativeDevice.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/Services.h"

namespace platform {

namespace {

constexpr const char* kIdFile = "/DeviceId.txt";

std::string HexOf(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (auto byte : bytes) {
        // High half first: 175 gives 10 and 15, so "af". Sixteen bytes become the 32 digits
        // LooksLikeId asks for.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

bool LooksLikeId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

NativeDevice::NativeDevice(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string NativeDevice::Language() {
    if (!language_.empty()) return language_;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code;
        // Letters are taken up to the first other character: "de_DE.UTF-8" gives "de". "C" and
        // "POSIX" do not give two letters, so the next variable is tried.
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        if (code.size() == 2) return code;
    }
    return "en";
}

std::string NativeDevice::UniqueId() {
    if (!uniqueId_.empty()) return uniqueId_;
    auto& files = Services::files();
    std::string path = dataFolder_ + kIdFile;
    // A missing or malformed file, even one with a trailing newline, leads to a new id.
    if (auto stored = files.ReadFile(path); stored && LooksLikeId(*stored)) {
        uniqueId_ = *stored;
        return uniqueId_;
    }
    uniqueId_ = HexOf(Services::random().Bytes(16));
    files.CreateDirectories(dataFolder_);
    // If saving fails, the id still holds for this object's lifetime.
    if (files.WriteFile(path + ".tmp", uniqueId_)) files.Rename(path + ".tmp", path);
    return uniqueId_;
}

std::int64_t NativeDevice::FreeDiskMiB() {
    std::error_code error;
    auto space = std::filesystem::space(dataFolder_, error);
    if (error) return 0;
    return static_cast<std::int64_t>(space.available / (1024 * 1024));
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qxs {

// The server's notion of now, in Unix seconds. Every day and week rule reads it, so tests
// move the days by moving this clock instead of waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t Now() const = 0;
};

class SystemClock : public Clock {
  public:
    int64_t Now() const override;
};

// Reads the time from a file at every call: Unix seconds or a Korean time text.
// Only for tests, switched on by an explicit command-line option; an unreadable file
// falls back to the system time so a half-written file never stops the server.
class FileClock : public Clock {
  public:
    explicit FileClock(std::string path) : path_(std::move(path)) {}
    int64_t Now() const override;

  private:
    std::string path_;
};

}  // namespace qxs

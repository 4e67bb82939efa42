#pragma once

#include <string>

namespace platform {

// The small key-value store of integers that survives restarts (player switches).
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // Writes pending changes to storage.
    virtual void Save() = 0;
};

}  // namespace platform

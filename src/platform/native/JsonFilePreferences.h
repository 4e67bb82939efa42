#pragma once

#include <map>
#include <string>

#include "platform/Preferences.h"

namespace platform {

// Preferences kept as one small JSON object in a file of the registry's file
// system, written whole on every change.
class JsonFilePreferences : public Preferences {
  public:
    explicit JsonFilePreferences(std::string path);

    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void Save() override;

  private:
    std::string path_;
    std::map<std::string, int> values_;
};

}  // namespace platform

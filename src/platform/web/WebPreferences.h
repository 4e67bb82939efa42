#pragma once

#include "platform/Preferences.h"

namespace platform {

// Preferences in the page's localStorage, one entry per key ("qx.<key>").
// localStorage keeps every change at once, so Save has nothing left to do.
class WebPreferences : public Preferences {
  public:
    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void Save() override {}
};

}  // namespace platform

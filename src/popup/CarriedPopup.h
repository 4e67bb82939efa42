#pragma once

namespace qx {

// A dialog that the cross-scene canvas carries and sets up itself.
class CarriedPopup {
  public:
    virtual ~CarriedPopup() = default;
    virtual void InitPopup() = 0;
    virtual void OpenPopup() = 0;
    virtual void ClosePopup() = 0;
};

}  // namespace qx

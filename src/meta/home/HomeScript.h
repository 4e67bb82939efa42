#pragma once

#include <memory>

#include "core/Component.h"

namespace qx {

struct PlaceInfo;

// The home scene's hold on the current place; the back key leads to the lobby.
class HomeScript : public engine::Component {
  public:
    std::shared_ptr<PlaceInfo> currPlaceInfo() const { return currPlaceInfo_; }
    // The current place is the furthest one reached.
    bool IsMaximumPlace() const;

  protected:
    // Shows the board of a QX place ("HomeUI_QX") or the normal home ("Home_normal").
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<PlaceInfo> currPlaceInfo_;
};

}  // namespace qx

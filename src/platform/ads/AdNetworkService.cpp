/*
 * Keeps the one installed ad network in a function-local static slot. A TestAdNetwork is made when
 * network() finds the slot empty; Install destroys the previous network.
 */
#include "platform/ads/AdNetwork.h"
#include "platform/ads/TestAdNetwork.h"

namespace platform {

namespace {

std::unique_ptr<AdNetwork>& slot() {
    static std::unique_ptr<AdNetwork> installed;
    return installed;
}

}  // namespace

AdNetwork& Ads::network() {
    auto& installed = slot();
    if (!installed) installed = std::make_unique<TestAdNetwork>();
    return *installed;
}

void Ads::Install(std::unique_ptr<AdNetwork> network) {
    slot() = std::move(network);
}

void Ads::ResetForTest() {
    slot().reset();
}

}  // namespace platform

/*
 * Locks a button while a random partner page is being set, and formats the remaining time for
 * display.
 */
#include "puzzle/screen/AdPageOffer.h"

#include <cmath>
#include <cstdio>

#include "ads/AdManager.h"
#include "ui/Selectable.h"

namespace qx {

engine::Routine AdPageOffer::ChoosePage(engine::Ref<engine::Button> openPage) {
    if (auto* button = openPage.get()) button->interactable = false;
    AdManager* ads = AdManager::am;
    if (!ads) co_return;
    co_await ads->SetCurrAd(ads->GetRandomAd(), 0);
    // Button and manager are looked up again, since either may have gone during the wait. Without
    // a page the button stays locked.
    if (auto* button = openPage.get()) button->interactable = AdManager::am && AdManager::am->currAdData;
}

std::string AdPageOffer::RemainingSeconds(float seconds) {
    // The fraction is cut, not rounded: 2.9 gives "2", while 0.456 gives "0.46".
    if (seconds >= 1) return std::to_string(static_cast<int>(seconds));
    char text[16];
    // Hundredths, ties to even as the default rounding mode does.
    std::snprintf(text, sizeof text, "%.2f", std::nearbyint(seconds * 100) / 100);
    return text;
}

std::string AdPageOffer::FillIn(std::string format, const std::string& value) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace qx

#pragma once

#include <string_view>

#include "data/Scramble.h"

// The configuration compiled into the game: server base addresses, partner
// pages and the production ad unit ids. This is the one place to change them.
namespace qx::config {

// Base addresses end with "/" so that an endpoint path can follow directly.
inline constexpr ScrambledText kApiTest{"http://127.0.0.1:8080/"};
inline constexpr ScrambledText kApi{"http://127.0.0.1:8080/"};
inline constexpr ScrambledText kApiTestAlways{"http://localhost:8080/"};
inline constexpr ScrambledText kApiAlways{"http://localhost:8080/"};

inline constexpr std::string_view kUrlHomePage = "http://127.0.0.1:8080/shop/";
inline constexpr std::string_view kUrlDownload = "http://127.0.0.1:8080/download";

// Production unit ids of our advert network.
inline constexpr std::string_view kRewardedContinueAos = "qx-rewarded-continue-aos";
inline constexpr std::string_view kRewardedContinueIos = "qx-rewarded-continue-ios";
inline constexpr std::string_view kInterstitialAos = "qx-interstitial-aos";
inline constexpr std::string_view kInterstitialIos = "qx-interstitial-ios";

// The advert network's published test unit ids, used by test builds.
inline constexpr std::string_view kTestRewardedAos = "ca-app-pub-3940256099942544/5224354917";
inline constexpr std::string_view kTestRewardedIos = "ca-app-pub-3940256099942544/1712485313";
inline constexpr std::string_view kTestInterstitialAos = "ca-app-pub-3940256099942544/1033173712";
inline constexpr std::string_view kTestInterstitialIos = "ca-app-pub-3940256099942544/4411468910";

}  // namespace qx::config

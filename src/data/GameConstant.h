#pragma once

#include <string>

#include "data/GameType.h"

namespace qx {

// The build's constants and the identity values fixed at start-up.
class GameConstant {
  public:
    // Build settings
    static constexpr int BUILD_TEST = 0;
    static constexpr int BUILD_PROD = 1;
    static inline int buildMode = BUILD_PROD;
    static inline GameType gameType = GameType::QX;
    // True while a user new to the server still has the tutorial to play.
    static inline bool ToDoTutorial = false;

    // Server base addresses, stored scrambled (see Scramble.h).
    static const std::string API_TEST;
    static const std::string API;
    static const std::string API_TEST_ALWAYS;
    static const std::string API_ALWAYS;
    static inline std::string api_common;  // empty until first read: then API
    // The descrambled base address every request is built on.
    static std::string API_COMMON();
    // Points the game at another server (entry point option, tests).
    static void SetApiCommon(const std::string& clearAddress);

    static const std::string url_homePage;
    static const std::string url_download;

    // Ad unit ids: production ones in production builds, the network's test ids otherwise.
    static std::string ADID_playContinue_AOS();
    static std::string ADID_playContinue_IOS();
    static std::string INTERSTITIAL_AD_ID_AOS();
    static std::string INTERSTITIAL_AD_ID_IOS();

    // Identity, computed from the device on first use.
    static const std::string& mobileUserId();
    static const std::string& idAdder();
    // The user id sent to the server with every request.
    static const std::string& currId();
    static const std::string& webUserName();
    static const std::string& webUserId();
    // The hosting web page reports its logged-in user.
    static void SetWebUserName(const std::string& name);
    static void SetWebUserId(const std::string& id);

    // Local data files: the data folder followed by the file name, built on every read.
    static std::string path_default();
    static void SetDataFolder(const std::string& folder);
    static std::string path_scheduleInfo() { return path_default() + "/SheduleInfo.json"; }
    static std::string path_gameInfo() { return path_default() + "/GameInfo.json"; }
    static std::string path_userInfo() { return path_default() + "/UserInfo.json"; }
    static std::string path_placeInfo() { return path_default() + "/TotalPlaceInfo.json"; }
    static std::string path_workInfo() { return path_default() + "/TotalWorkInfo.json"; }
    static std::string path_puzzleInfo() { return path_default() + "/TotalPuzzleInfo.json"; }

    // Place and puzzle numbers
    static constexpr int PLACENO_END = -1;
    static constexpr int TYPE_PLACE_NORMAL = 0;
    static constexpr int TYPE_PLACE_QX = 1;
    static constexpr int TYPE_PLACE_VJ = 2;
    static constexpr int LEVEL_PER_PLACE_VJ = 24;
    static constexpr int TYPENUM_CLASSIC = 99;
    static constexpr int TYPENUM_TUTORIAL = -1;
    static constexpr int PUZZLE_CLEAR = -99;

    // Counter caps
    static constexpr int MAX_HEART = 5;
    static constexpr int MAX_RANKTICKET = 3;
    static constexpr int TICKETNUM_DUPLICATION = 10;
    static constexpr int NO_BLOCKSKIN_START = 10000;

    // Item ids
    static constexpr int ITEMID_PROFILE_DEFAULT_1 = 1;
    static constexpr int ITEMID_PROFILE_DEFAULT_2 = 2;
    static constexpr int ITEMID_FEVER = 3;
    static constexpr int ITEMID_TICKET = 4;
    static constexpr int ITEMID_RANKTICKET = 5;
    static constexpr int ITEMID_HEART_1 = 501;
    static constexpr int ITEMID_HEART_3 = 503;
    static constexpr int ITEMID_HEART_5 = 505;
    static constexpr int ITEMID_RANKTICKET_1 = 601;
    static constexpr int ITEMID_RANKTICKET_3 = 603;
    static constexpr int ITEMID_RANKTICKET_5 = 605;
    static constexpr int ITEMID_COIN_100 = 701;
    static constexpr int ITEMID_COIN_250 = 702;
    static constexpr int ITEMID_COIN_700 = 703;
    static constexpr int ITEMID_COIN_1500 = 704;
    static constexpr int ITEMID_COIN_3500 = 705;
    static constexpr int ITEMID_COIN_7000 = 706;
    static constexpr int ITEMID_BACKGROUND_DEFAULT = 8005;
    static constexpr int ITEMID_BLOCKSKIN_DEFAULT = 8007;

    // Item types
    static constexpr int ITEM_TYPE_PROFILE = 0;
    static constexpr int ITEM_TYPE_BLOCKSKIN = 4;
    static constexpr int ITEM_TYPE_BACKGROUND = 5;
    static constexpr int ITEM_TYPE_GAMEITEM = 6;
    static constexpr int ITEM_TYPE_COUPON = 7;
    static constexpr int ITEM_TYPE_COIN = 8;
    static constexpr int ITEM_TYPE_USERCOUPON = 77;

    // Mission modes: where the mission list was opened from
    static constexpr int MISSION_MODE_NORMAL_WEBGL = 0;
    static constexpr int MISSION_MODE_COINLACK_WEBGL = 1;
    static constexpr int MISSION_MODE_PUZZLE_CONTINUE_WEBGL = 2;
    static constexpr int MISSION_MODE_PUZZLE_START_WEBGL = 3;
    static constexpr int MISSION_MODE_NORMAL = 4;

    // Built-in catalogue and inventory, used when the server's cannot be had.
    static const std::string DEFAULT_ITEMINFO_JSON;
    static const std::string DEFAULT_INVEN_JSON;

    // True when the selected display locale is the Korean one.
    static bool IsKorean();

    // Forgets the identity values and the overrides, so the next read starts over.
    static void ResetForTest();
};

}  // namespace qx

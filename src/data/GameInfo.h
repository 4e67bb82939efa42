#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qx {

// Wire (Temp_g): the game info record; its keys have no qx prefix.
struct GameInfo_temp {
    int gameInfoNo = 0;
    std::string gameVersion;
    std::string gameAdUrl1;
    std::string gameAdUrl2;
    std::string gameSiteAddr;
    std::string gameSiteUrl;
    std::string gameStoreAd;
    std::string gameStoreUrl;
    std::string gameAosVer;
    std::string gameIosVer;
};

// The game info: versions, partner addresses and the store advert switch.
// Saved to "/GameInfo.json" with the field names as keys.
struct GameInfo {
    std::string gameVersion;  // dotted; the third part is the content version
    int noticeNum = 0;
    std::string notice;
    std::string adUrl_1;
    std::string adUrl_2;
    std::string siteAddr;
    std::string siteUrl;
    std::string storeUrl;
    std::string storeAd;
    std::string gameAosVer;
    std::string gameIosVer;

    GameInfo() = default;
    explicit GameInfo(const GameInfo_temp& temp);

    bool doStoreAd() const { return storeAd == "T"; }

    static std::optional<GameInfo> FromJsonText(const std::string& text);

    static inline std::shared_ptr<GameInfo> gameInfo;
};

void to_json(nlohmann::json& json, const GameInfo& info);
// Missing members keep their defaults; a member of the wrong kind throws, which
// LocalDataHandler::LoadJson turns into "no record".
void from_json(const nlohmann::json& json, GameInfo& info);

// Wire (Temp_adData): the partner-page advert.
struct AdData_temp {
    std::string qx_adv_no;
    std::string qx_adv_type;
    std::string qx_mall_url;
};

struct AdData {
    std::string adId;
    std::string type;
    std::string url;  // the shop page the advert leads to

    // Nothing for an answer without an advert number.
    static std::optional<AdData> FromJsonText(const std::string& text);
};

// An answer whose "resultData" is a plain text (server time, invite answer).
struct ServerString {
    std::string resultData;
    static std::optional<ServerString> FromJsonText(const std::string& text);
};

}  // namespace qx

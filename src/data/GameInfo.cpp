/*
 * Turns server answers into GameInfo, AdData and ServerString, and writes and reads the saved form
 * of GameInfo. The parsers share one path: parse the text, find the payload, read the members
 * through a WireReader, and check ok() once at the end. GameInfo has two key sets, the wire keys
 * read by FromJsonText and the field names used by to_json and from_json, so the two forms are not
 * interchangeable.
 */
#include "data/GameInfo.h"

#include "data/WireReader.h"

namespace qx {

// The wire record has no notice text, so `notice` stays empty here; only its number is taken, from
// gameInfoNo.
GameInfo::GameInfo(const GameInfo_temp& temp)
    : gameVersion(temp.gameVersion),
      noticeNum(temp.gameInfoNo),
      adUrl_1(temp.gameAdUrl1),
      adUrl_2(temp.gameAdUrl2),
      siteAddr(temp.gameSiteAddr),
      siteUrl(temp.gameSiteUrl),
      storeUrl(temp.gameStoreUrl),
      storeAd(temp.gameStoreAd),
      gameAosVer(temp.gameAosVer),
      gameIosVer(temp.gameIosVer) {}

std::optional<GameInfo> GameInfo::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    WireReader in(*data);
    GameInfo_temp temp;
    temp.gameInfoNo = in.Int("gameInfoNo");
    temp.gameVersion = in.Str("gameVersion");
    temp.gameAdUrl1 = in.Str("gameAdUrl1");
    temp.gameAdUrl2 = in.Str("gameAdUrl2");
    temp.gameSiteAddr = in.Str("gameSiteAddr");
    temp.gameSiteUrl = in.Str("gameSiteUrl");
    temp.gameStoreAd = in.Str("gameStoreAd");
    temp.gameStoreUrl = in.Str("gameStoreUrl");
    temp.gameAosVer = in.Str("gameAosVer");
    temp.gameIosVer = in.Str("gameIosVer");
    if (!in.ok()) return std::nullopt;
    return GameInfo(temp);
}

// These keys must match those in from_json: a key renamed on one side only would silently read
// back as its default.
void to_json(nlohmann::json& json, const GameInfo& info) {
    json = {{"gameVersion", info.gameVersion}, {"noticeNum", info.noticeNum},
            {"notice", info.notice},           {"adUrl_1", info.adUrl_1},
            {"adUrl_2", info.adUrl_2},         {"siteAddr", info.siteAddr},
            {"siteUrl", info.siteUrl},         {"storeUrl", info.storeUrl},
            {"storeAd", info.storeAd},         {"gameAosVer", info.gameAosVer},
            {"gameIosVer", info.gameIosVer}};
}

void from_json(const nlohmann::json& json, GameInfo& info) {
    WireReader in(json);
    info.gameVersion = in.Str("gameVersion");
    info.noticeNum = in.Int("noticeNum");
    info.notice = in.Str("notice");
    info.adUrl_1 = in.Str("adUrl_1");
    info.adUrl_2 = in.Str("adUrl_2");
    info.siteAddr = in.Str("siteAddr");
    info.siteUrl = in.Str("siteUrl");
    info.storeUrl = in.Str("storeUrl");
    info.storeAd = in.Str("storeAd");
    info.gameAosVer = in.Str("gameAosVer");
    info.gameIosVer = in.Str("gameIosVer");
    // nlohmann's from_json returns nothing, so throwing is the way to report failure. By then
    // `info` is already partly overwritten and should be discarded.
    if (!in.ok()) throw std::invalid_argument("GameInfo: unreadable member");
}

std::optional<AdData> AdData::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    WireReader in(*data);
    // Braces fill the fields in declaration order, so these reads must follow the order of
    // AdData's members: adId, type, url.
    AdData ad{in.Str("qx_adv_no"), in.Str("qx_adv_type"), in.Str("qx_mall_url")};
    if (!in.ok() || ad.adId.empty()) return std::nullopt;
    return ad;
}

std::optional<ServerString> ServerString::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    // Here "resultData" is itself the text, so it is read from the top-level object instead of
    // through ResultData.
    WireReader in(*json);
    ServerString answer{in.Str("resultData")};
    if (!in.ok()) return std::nullopt;
    return answer;
}

}  // namespace qx

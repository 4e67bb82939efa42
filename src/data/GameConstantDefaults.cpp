// The built-in catalogue and inventory: server answers in the server's own
// shape (numbers partly as texts), kept byte-compatible with what it sends.
#include "data/GameConstant.h"

namespace qx {

// ItemInfoManager::FromJsonText reads this text like a server answer, and one unreadable member
// would make it return nothing for the whole catalogue. The item numbers must stay unique, because
// a repeated one is skipped. Numbers arrive in both forms: "qxItemNo" is a text, "qxDownloadNo" a
// bare number, and both are read with WireReader::Int. An amount of "-1" marks an item that is not
// sold. Item 1 has to stay, since GetItemInfo falls back to it for unknown ids.
const std::string GameConstant::DEFAULT_ITEMINFO_JSON = R"json({
  "resultCode": "0",
  "resultMsg": "정상처리",
  "resultData": [
    {"insertTs": null, "updateTs": null, "qxUserId": "0", "qxItemNo": "1", "qxItemType": "0",
     "qxItemName": "강아지", "qxUploadNo": "45", "qxItemAmount": "1", "qxItemExp": "기본 프로필 이미지",
     "qxUseType": "3", "qxSubdirName": "item", "qxOriginalName": "profile_001.png",
     "qxStoredName": "profile_001.png", "qxDelYn": "N", "qxDownloadNo": 45},
    {"insertTs": null, "updateTs": null, "qxUserId": "0", "qxItemNo": "3", "qxItemType": "2",
     "qxItemName": "페버", "qxUploadNo": "43", "qxItemAmount": "-1", "qxItemExp": "하트무제한시작",
     "qxUseType": "3", "qxSubdirName": "item", "qxOriginalName": "item_003.png",
     "qxStoredName": "item_003.png", "qxDelYn": "N", "qxDownloadNo": 43},
    {"insertTs": null, "updateTs": null, "qxUserId": "0", "qxItemNo": "4", "qxItemType": "3",
     "qxItemName": "코인", "qxUploadNo": "43", "qxItemAmount": "-1", "qxItemExp": "코인 아이템",
     "qxUseType": "3", "qxSubdirName": "item", "qxOriginalName": "item_004.png",
     "qxStoredName": "item_004.png", "qxDelYn": "N", "qxDownloadNo": 43},
    {"insertTs": null, "updateTs": null, "qxUserId": "0", "qxItemNo": "8005", "qxItemType": "5",
     "qxItemName": "봄", "qxUploadNo": "97", "qxItemAmount": "1", "qxItemExp": "퍼즐 배경 이미지",
     "qxUseType": "3", "qxSubdirName": "item", "qxOriginalName": "background_8005.png",
     "qxStoredName": "background_8005.png", "qxDelYn": "N", "qxDownloadNo": 97},
    {"insertTs": null, "updateTs": null, "qxUserId": "0", "qxItemNo": "8007", "qxItemType": "4",
     "qxItemName": "기본", "qxUploadNo": "103", "qxItemAmount": "1", "qxItemExp": "블록 스킨",
     "qxUseType": "3", "qxSubdirName": "item", "qxOriginalName": "blockskin_8007.zip",
     "qxStoredName": "blockskin_8007.zip", "qxDelYn": "N", "qxDownloadNo": 10000}
  ]
})json";

// The starting inventory holds items 1, 8005 and 8007, and each has its entry in the catalogue
// above, so keep the two texts in step when an id changes. The type of item 1 is null here
// although the catalogue gives "0", so a reader must accept null for that member. Like the
// catalogue, this is a std::string built at program start, so static initialisers in other source
// files must not read it.
const std::string GameConstant::DEFAULT_INVEN_JSON = R"json({
  "resultCode": "0",
  "resultMsg": "정상처리",
  "resultData": [
    {"qxUserId": "00000000000000000000000000000000_QX", "qxItemNo": "1", "qxItemType": null,
     "qxItemGetDate": "2024-01-13 17:15:10", "qxItemUseYn": "Y"},
    {"qxUserId": "00000000000000000000000000000000_QX", "qxItemNo": "8005", "qxItemType": "5",
     "qxItemGetDate": "2024-01-13 17:15:10", "qxItemUseYn": "Y"},
    {"qxUserId": "00000000000000000000000000000000_QX", "qxItemNo": "8007", "qxItemType": "4",
     "qxItemGetDate": "2024-01-13 17:15:10", "qxItemUseYn": "Y"}
  ]
})json";

}  // namespace qx

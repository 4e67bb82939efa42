// The text forms inside records: lists, tables, positions, picture layouts,
// times, the CSV table and the skin's combo colours.
#include "FuzzSupport.h"
#include "data/CsvReader.h"
#include "data/DataProcesser.h"
#include "data/GameDataManager.h"
#include "data/PuzzleInfo.h"

using namespace qx;

// Turns one fuzz input into text and hands the same text to a series of parsers and formatters.
// Their results are mostly dropped, so a run fails by crashing or by an uncaught exception, not by
// a wrong value. Parsed lists and tables go back through their writers, and the parsed time is
// written out again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const std::string text = fuzz::Text(data, size);

    DataProcesser::Get_stringList_fromString(text);
    DataProcesser::Get_intList_fromString(text);
    DataProcesser::GetString_fromDic(DataProcesser::Get_stringDic_fromString(text));
    DataProcesser::GetString_fromDic(DataProcesser::Get_intDic_fromString(text));
    DataProcesser::GetVector2_fromString(text);
    DataProcesser::Get_pictureInfo_fromString(text);
    DataProcesser::Get_pictureInfo_fromString_new(text);
    DataProcesser::AddOnJson_scheduleNo(text, 3);
    DataProcesser::Get_postData("key", text);

    DateTime time = DataProcesser::Get_dateTime_fromServerTime(text);
    DataProcesser::Get_serverTime_fromDateTime(time);
    // Subtracting both ways round gives spans of opposite sign, so the formatter sees negative
    // spans as well as positive ones.
    DataProcesser::Get_TimeString(DateTime::Now() - time, 3);
    DataProcesser::Get_TimeString(time - DateTime::Now(), 3);

    for (int type : {0, 1}) PuzzleInfo(1, type, text, text);
    CsvReader::Parse(text);
    ComboColorArray a, b, c, d;
    GameDataManager::SetComboColor(text, a, b, c, d);
    return 0;
}

#pragma once

namespace qx {

// Sound-effect codes: each clip of the sound folder is named by its code.
enum class SFX : int {
    prologueSound = 0,
    Get = 20000000,
    ButtonClick = 20000001,
    Refuse = 20000002,
    PopUp = 20000003,
    PageSlide = 20000004,
    ShowTip = 20000005,
    Notification = 20000006,
    ButtonPress = 20000007,
    PlaceClear = 21000000,
    Interaction_furniture = 21000001,
    GameFail = 22000002,
    GrabBlock = 22000003,
    PutBlock = 22000004,
    LineClear = 22000005,
    MultipleLineClear = 22000006,
    AllBlocksClear = 22000007,
    SpecialBlocksClear = 22000008,
    NoSpaceLeft = 22000009,
    combo1 = 22000011,
    combo2 = 22000012,
    combo3 = 22000013,
    combo4 = 22000014,
    combo5 = 22000015,
    puzzleStart = 22000020,
    puzzleClear = 22000021,
    puzzleFail = 22000022,
    playContinue = 2200023,  // seven digits: the clip is stored under this code
    PlaceOpen = 24000000,
};

}  // namespace qx

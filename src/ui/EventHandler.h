#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Math.h"
#include "ui/EventTypes.h"

namespace qx {

using engine::Event;

// The process-wide event hub: one event per thing the game announces.
// Screens subscribe with themselves as owner, so a screen destroyed by a scene
// change is skipped from then on without unsubscribing.
class EventHandler {
public:
    static EventHandler* eventHandler;
    // Creates the hub if none exists and returns it.
    static EventHandler& Get();
    // Drops every subscription (between tests).
    static void ResetForTest();

    // Platform, scenes, network and sound
    Event<SFX> playSFX;
    Event<int> playBGM;
    Event<> onChange_bgmSetting;
    Event<> onStarted_sceneLoad;
    Event<> onChange_environment;
    Event<int> onCombo;
    Event<const std::string&> onAPICall;
    Event<const std::string&, int, std::function<void()>> onNetworkError;
    Event<> onDiskSpaceLackResolved;
    Event<> onSuccess_saveHighScore;
    Event<> onSuccess_saveUserData;
    Event<> onFinished_initDataChain;
    Event<> onQuit;
    Event<bool> onWaitForAnimation;
    Event<engine::GameObject*, const std::string&> onSet_simpleTextPop;
    Event<> onClick_uiBtn;

    // Economy, meta game and store
    Event<int> onChange_hearts;
    Event<bool> onChange_fever;
    Event<int> onKeyChange;
    Event<int> onRankTicketChange;
    Event<int> onTicketChange;
    Event<int, int> onItemDuplication;
    Event<const std::string&> onHearTimerFlow;
    Event<> onKeyLack;
    Event<int> onEntryTicketLack;
    Event<> onBuy_heart;
    Event<int> onSelected_gameLevel;
    Event<const std::string&> onGetNewFriend;
    Event<> onChange_nickname;
    Event<std::shared_ptr<engine::Sprite>> onChange_profileImage;
    Event<const Profile&> onSelect_profile;
    Event<const ItemInfo&> onFinish_getItemSprite;
    Event<const std::map<int, int>&> onReceiveMail;
    Event<> onShare;
    Event<int> onGet_coupon;
    Event<> closeEveryPopup;
    Event<int> showMission;
    Event<const MissionData&> doMission;
    Event<> onMission_getRankTicket;
    Event<const MissionData&> onMissionDone;
    Event<const ItemInfo&> onTry_buy;
    Event<> onSuccess_buyNewItem;
    Event<> onEquip_item;
    Event<const std::string&> onFinish_adCycle;
    Event<int, int> onFinish_showAd;

    // Puzzle, tutorial and guides
    Event<> onGameLevelStart;
    Event<bool> onGameLevelFail;
    Event<float> onCanPlayContinue;
    Event<float> onGameLevelClear;
    Event<> onGiveUpContinue;
    Event<> onClick_continueGameButton;
    Event<> onOpen_clearPopup;
    Event<int> onPlaceBlock;
    // points, piece colour, line descriptors (x, y, orientation), score effect position
    Event<int, int, const std::vector<engine::Vec3>&, engine::Vec2> onLineClear;
    Event<> onPerfect;
    Event<int, int> onScoreUp;
    // removed targets (x, y, kind)
    Event<const std::vector<engine::Vec3>&> onDestroyTarget;
    Event<int> onFinish_scoreEffect_1;
    Event<int> onTicketEffect;
    Event<int> onGoalUp;
    Event<> onStart_dragBlock;
    Event<> onFinish_dragBlock;
    Event<> onResetBlock;
    Event<> onTutorialGameReady;
    Event<> onTutorialGameNextMap;
    Event<int> onGuide_classicMode;
    Event<int> onGuide_ticket;
    Event<int> onGuide_nextPlace;
};

}  // namespace qx

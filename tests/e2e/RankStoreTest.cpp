// The ranking screen, the profile and the store in the running client against
// the real qx-server, with several players on their own devices: ranking
// games played to their end by a bot, the board read back from the screen,
// nicknames changed through the profile popup, a skin bought and equipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientAgainstServer.h"
#include "PieceDrag.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/MailInfo.h"
#include "data/RankInfo.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "meta/profile/NicknameRule.h"
#include "meta/rank/RankCard.h"
#include "meta/rank/RankScene.h"
#include "net/ServerAPIManager.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/SoleBlock.h"
#include "render/SpriteRenderer.h"
#include "store/ItemContent.h"
#include "store/Popup_Buy_Item.h"
#include "store/StoreScript.h"
#include "ui/EventHandler.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

using nlohmann::json;

// A move that loses soon: the placement touching the fewest filled cells and
// edges, so that the board breaks into holes.
struct LoserMove {
    // A slot of -1 stands for no move, so callers must test it before indexing currBlocks with it.
    int slot = -1, row = 0, col = 0;
};

// Tries each anchor cell for each of the three slots and keeps the fit with the lowest touch
// count. Ties keep the first one found, since only a strictly lower count replaces it, so the same
// board and pieces give the same move.
LoserMove ChooseLosingMove(const qx::board::Grid& grid, qx::GameScript& game) {
    LoserMove best;
    // Higher than a placement can score, so the first fit is taken whatever it touches.
    int bestTouch = 1 << 20;
    for (int slot = 0; slot < 3; ++slot) {
        const auto& piece = game.currBlocks[static_cast<size_t>(slot)];
        // A slot whose piece has been used is empty and is passed over.
        if (!piece) continue;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                bool fits = true;
                int touch = 0;
                for (int v : piece->blockShape) {
                    // Shape entries index a grid five cells wide: 7 is row 1, column 2, so with
                    // the anchor at row 2, column 3 it covers the board cell at row 3, column 5.
                    const int r = row + v / 5, c = col + v % 5;
                    // The bounds are tested before the grid is read. The touch count is left
                    // incomplete on a misfit, which does no harm because only fitting placements
                    // are compared.
                    if (r > 7 || c > 7 || grid[r][c] != 0) {
                        fits = false;
                        break;
                    }
                    for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nr = r + dr, nc = c + dc;
                        // Board edges count like filled cells. A single cell in the corner of an
                        // empty board scores 2, one in the middle 0, so the middle wins. The
                        // piece's own cells are not in the grid and add nothing.
                        if (nr < 0 || nr > 7 || nc < 0 || nc > 7 || grid[nr][nc] != 0) ++touch;
                    }
                }
                if (fits && touch < bestTouch) best = {slot, row, col}, bestTouch = touch;
            }
    }
    // Still has slot -1 when no piece fits anywhere.
    return best;
}

class RankStoreTest : public e2e::ClientAgainstServer {
  protected:
    RankStoreTest() { waitLimit = std::chrono::seconds(90); }

    // A device of its own: fresh files and id, the start-up chain run to its end.
    void StartDevice(const std::string& id) {
        LeaveDevice();
        deviceId = id;
        InstallDevice();
        qx::EventHandler::Get().onSet_simpleTextPop.Subscribe(
            [this](engine::GameObject*, const std::string& text) { toasts.push_back(text); });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InitialScene"));
        // A new device plays the tutorial game first.
        StepUntil([] { return engine::SceneManager::activeSceneName() == "03_PuzzleScene"; }, "the first game");
        // The player is done with it, as its end would do.
        StepUntil([] { return qx::SceneHandler::tutorialRunning && qx::SceneHandler::tutorialRunning(); },
                  "the tutorial");
        qx::SceneHandler::finishTutorial();
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(1.0f / 60);
    }
    void OpenScene(const char* name, const char* ready) {
        engine::InputScript::sceneLoader(name);
        StepUntil([&] { return engine::SceneManager::activeSceneName() == name && Shown(ready); }, name);
        if (std::string(name) == "06_RankScene") WaitForBoard();
        Frames(30);
    }
    // The ranking screen has fetched the board and set itself up.
    void WaitForBoard() {
        StepUntil([] { return qx::RankScene::rankScene && qx::RankScene::rankScene->loaded(); }, "the board");
        Frames(10);
    }
    static engine::GameObject* Shown(const std::string& path) { return engine::InputScript::FindShown(path); }
    // Taps the centre of a shown object, as a finger would.
    void Tap(const std::string& path) {
        engine::GameObject* o = Shown(path);
        ASSERT_TRUE(o) << path;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << path;
        button->Press();
        Frames(2);
    }
    void Type(const std::string& text) {
        engine::Input::Get().QueueText(text);
        Frames(1);
    }

    // From the ranking screen: the ranking game played to its end and judged
    // by the server, then back to the ranking screen. Answers the score.
    int PlayRankingGame() {
        Tap("Btn_gameStart");
        StepUntil([] { return qx::GameScript::gs && !qx::GameScript::gs->HasPendingWork() &&
                              engine::SceneManager::activeSceneName() == "03_PuzzleScene"; },
                  "the ranking game");
        Frames(60);
        qx::GameScript* game = qx::GameScript::gs;
        auto* sam = qx::ServerAPIManager::sam;
        EXPECT_TRUE(sam->verifiedGameTicket) << "the server deals the ranking game";
        bool over = false;
        qx::EventHandler::Get().onGameLevelFail.Subscribe(*game, [&](bool canContinue) {
            over = true;
            // The player declines the continue.
            if (canContinue) qx::EventHandler::Get().onGiveUpContinue.Raise();
        });
        for (int drops = 0; drops < 200 && !over; ++drops) {
            const LoserMove move = ChooseLosingMove(game->mapScript->CopyMapState(), *game);
            if (move.slot < 0) break;
            e2e::DragOnto(runtime, *game->currBlocks[static_cast<size_t>(move.slot)], move.row, move.col,
                          *game->mapScript);
            StepUntil([&] { return over || !game->HasPendingWork(); }, "the drop to settle");
        }
        EXPECT_TRUE(over) << "the game did not end";
        StepUntil([&] { return sam->verifiedGameResult.has_value(); }, "the game's verdict");
        const int score = sam->verifiedGameResult->score;
        // What the game's end popup does.
        qx::SceneHandler::LoadScene_backFromPuzzle(qx::GameConstant::TYPENUM_CLASSIC);
        StepUntil([] { return engine::SceneManager::activeSceneName() == "06_RankScene" && Shown("Btn_gameStart"); },
                  "the ranking screen again");
        WaitForBoard();
        return score;
    }

    std::string TextOf(engine::GameObject* root, const std::string& path) {
        auto* t = root ? root->FindComponent<engine::Text>(path) : nullptr;
        // The marker tells a missing text or root apart from a text that is empty.
        return t ? t->text() : "<none>";
    }
    // The nicknames and scores the board's cards show, top first.
    std::vector<std::pair<std::string, int>> Board() {
        std::vector<std::pair<std::string, int>> rows;
        engine::GameObject* content = Shown("Rank/Viewport/Content");
        if (!content) return rows;
        std::vector<std::pair<float, engine::GameObject*>> cards;
        for (size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* card = content->GetChild(i);
            if (!card->activeSelf() || !card->GetComponent<qx::RankCard>()) continue;
            // The height is negated so that an ascending sort puts the top card first: cards at
            // -100 and -300 become 100 and 300.
            cards.push_back({-card->GetComponent<engine::RectTransform>()->anchoredPosition().y, card});
        }
        std::sort(cards.begin(), cards.end());
        // A score text that is missing or not a number makes stoi throw, which fails the test.
        for (auto& [y, card] : cards)
            rows.push_back({TextOf(card, "UserProfile/Text_nickname"),
                            std::stoi(TextOf(card, "UserProfile/Text_highScore"))});
        return rows;
    }
    // Through the profile popup, typed as a player types it.
    void ChangeNickname(const std::string& nickname) {
        Tap("MyProfile/RankCard");
        StepUntil([] { return Shown("Popup_profile/Box/ProfileTable/Btn_equip") != nullptr; }, "the profile popup");
        auto* field = Shown("Input_nickname")->GetComponent<engine::InputField>();
        field->ActivateInputField();
        // Selects the old nickname so that the typed one replaces it.
        engine::Input::Get().QueueKey(engine::KeyCode::SelectAll, true);
        engine::Input::Get().QueueKey(engine::KeyCode::SelectAll, false);
        Frames(1);
        // Three bytes are one Hangul syllable in UTF-8, so names passed here must begin with one.
        // The composition imitates an input method at work before the finished text arrives.
        engine::Input::Get().QueueComposition(nickname.substr(0, 3));
        Frames(1);
        Type(nickname);
        field->DeactivateInputField();
        // Leaves only the messages this save brings up.
        toasts.clear();
        Tap("Popup_profile/Box/ProfileTable/Btn_equip");
        auto* sam = qx::ServerAPIManager::sam;
        StepUntil([&] { return sam->c_post_json_newNickname && !sam->c_post_json_newNickname->IsRunning(); },
                  "the nickname's answer");
        Frames(5);
    }

    std::vector<std::string> toasts;
};

TEST_F(RankStoreTest, PlayersRankInOrderWithTheirBestAndNicknamesReachTheOthers) {
    const std::vector<std::string> names = {"하늘별", "바다빛", "숲속길"};
    std::vector<int> scores;
    for (size_t i = 0; i < names.size(); ++i) {
        StartDevice("rank-device-" + std::to_string(i));
        OpenScene("06_RankScene", "Btn_gameStart");
        ChangeNickname(names[i]);
        EXPECT_EQ(qx::UserInfo::userInfo->_nickname, names[i]);
        const int score = PlayRankingGame();
        scores.push_back(score);
        // The new best shows on the own card after the game.
        engine::GameObject* mine = Shown("MyProfile/RankCard");
        EXPECT_EQ(TextOf(mine, "UserProfile/Text_highScore"), std::to_string(score)) << names[i];
        EXPECT_EQ(TextOf(mine, "UserProfile/Text_nickname"), names[i]);
    }

    // The last player's board lists everyone, best first, with the own card's
    // rank and the reward that rank earns.
    auto board = Board();
    ASSERT_EQ(board.size(), names.size());
    for (size_t i = 1; i < board.size(); ++i) EXPECT_GE(board[i - 1].second, board[i].second);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_NE(std::find(board.begin(), board.end(), std::pair{names[i], scores[i]}), board.end()) << names[i];
    // The own rank is the own row's place: equal scores reached in the same
    // second are ordered by user id, which the test does not choose.
    const auto myRow = std::find(board.begin(), board.end(), std::pair{names.back(), scores.back()});
    ASSERT_NE(myRow, board.end());
    engine::GameObject* mine = Shown("MyProfile/RankCard");
    EXPECT_EQ(qx::RankInfo::rankInfo->myProfile.num, 1 + (myRow - board.begin())) << testing::PrintToString(scores);
    EXPECT_EQ(TextOf(mine, "RankReward/Text_itemName").rfind("보상 : ", 0), 0u) << TextOf(mine, "RankReward/Text_itemName");

    // A refused name keeps the one the server has, with its message.
    ChangeNickname("별\u200B빛");
    EXPECT_EQ(toasts, std::vector<std::string>{qx::NicknameRule::kBadCharacter});
    EXPECT_EQ(qx::UserInfo::userInfo->_nickname, names.back());

    // The last player renames; a newcomer's board shows the new name.
    ChangeNickname("새이름");
    EXPECT_TRUE(toasts.empty()) << toasts.front();
    StartDevice("rank-device-new");
    OpenScene("06_RankScene", "Btn_gameStart");
    board = Board();
    EXPECT_NE(std::find(board.begin(), board.end(), std::pair{std::string("새이름"), scores.back()}),
              board.end());
}

TEST_F(RankStoreTest, ABoughtSkinCostsItsPriceOnceIsEquippedAndDressesTheNextGame) {
    StartDevice("store-device");
    // Enough for one purchase at 2000, with 500 left over, so a failed, single or double charge
    // can be told apart by the balance.
    qx::UserInfoHandler::GetCoin(2500);
    OpenScene("05_StoreScene", "Btn_back");
    engine::GameObject* tab = Shown("StoreTab_4");
    ASSERT_TRUE(tab);
    // Looks an item up by its id in the tab's list, so the test does not depend on the order of
    // the cells. Null when the list or the item is missing.
    auto cellOf = [&](int itemId) -> engine::GameObject* {
        engine::GameObject* content = tab->Find("Contents/ItemList/Viewport/Content");
        for (size_t i = 0; content && i < content->childCount(); ++i) {
            auto* cell = content->GetChild(i)->GetComponent<qx::ItemContent>();
            if (cell && cell->itemInfo && cell->itemInfo->itemId == itemId) return &cell->gameObject();
        }
        return nullptr;
    };
    engine::GameObject* ice = cellOf(8008);
    ASSERT_TRUE(ice);
    EXPECT_EQ(TextOf(ice, "Btn_item/Text_cost"), "2.00K");

    // Without the server the grant fails: the coins stay, the popup too.
    ice->FindComponent<engine::Button>("Btn_item")->Press();
    Frames(2);
    ASSERT_TRUE(Shown("Popup_buy_item/Box/Btn_yes"));
    // An address where the test runs no server, so the purchase request fails.
    qx::GameConstant::SetApiCommon("http://127.0.0.1:1/");
    Tap("Popup_buy_item/Box/Btn_yes");
    // Waits for the attempt to end, whichever way it went; the checks that follow tell the
    // outcome.
    StepUntil([] { return !qx::StoreScript::storeScript->popup_buy_item->isBuying(); }, "the failed purchase");
    EXPECT_EQ(qx::UserInfo::userInfo->coinNum, 2500);
    EXPECT_FALSE(qx::UserInvenInfo::hasItem(8008));
    EXPECT_TRUE(Shown("Popup_buy_item"));

    // With the server back the purchase goes through, once.
    qx::GameConstant::SetApiCommon(ServerUrl());
    Frames(5);
    // The same popup is used for the retry, which is why it had to stay open after the failure.
    Tap("Popup_buy_item/Box/Btn_yes");
    StepUntil([] { return !qx::StoreScript::storeScript->popup_buy_item->isBuying(); }, "the purchase");
    Frames(5);
    // 2500 less the price of 2000, taken once although yes was pressed twice.
    EXPECT_EQ(qx::UserInfo::userInfo->coinNum, 500);
    EXPECT_TRUE(qx::UserInvenInfo::hasItem(8008));
    EXPECT_FALSE(Shown("Popup_buy_item"));
    EXPECT_EQ(TextOf(ice, "Btn_item/Text_state"), "장착하기");

    // Equipping: the cell says so, the skin is applied.
    ice->FindComponent<engine::Button>("Btn_item")->Press();
    auto* sam = qx::ServerAPIManager::sam;
    StepUntil([&] { return qx::InGameResources::ItemNo_blockSkin == 8008; }, "the skin equipped");
    Frames(5);
    EXPECT_EQ(TextOf(ice, "Btn_item/Text_state"), "장착중");
    EXPECT_EQ(qx::UserInfo::userInfo->coinNum, 500);
    std::string inventory;
    // Only asks that the equip request brought back an answer; its content is not examined.
    ASSERT_TRUE(sam->c_post_json_userInven_equip->TryGetData(inventory));

    // The next game's pieces wear it.
    qx::SceneHandler::LoadScene_puzzle_rank();
    StepUntil([] { return qx::GameScript::gs && !qx::GameScript::gs->HasPendingWork() &&
                          engine::SceneManager::activeSceneName() == "03_PuzzleScene"; }, "the game");
    Frames(60);
    // The skin's sprites lie in a folder numbered 10001, which differs from the item's id 8008.
    auto skinBlock = engine::Resources::LoadSprite("03_Puzzle/Skin/10001/BlockColor/BlockColor_1");
    ASSERT_TRUE(skinBlock);
    EXPECT_EQ(qx::InGameResources::GetSprite_PuzzleBlockColor(1), skinBlock);
    bool dressed = false;
    // A used slot holds no piece and yields an empty cell list. One cell with any of the skin's
    // seven colours is enough. Comparing sprites relies on repeated loads of one path giving equal
    // ones.
    for (auto& piece : qx::GameScript::gs->currBlocks)
        for (auto* cell : piece ? piece->cells() : decltype(piece->cells()){})
            if (auto* r = cell->gameObject().GetComponent<engine::SpriteRenderer>())
                for (int colour = 1; colour <= 7; ++colour)
                    dressed |= r->sprite == engine::Resources::LoadSprite(
                                                "03_Puzzle/Skin/10001/BlockColor/BlockColor_" + std::to_string(colour));
    EXPECT_TRUE(dressed);
}

TEST_F(RankStoreTest, AHeldCouponShowsInItsTabAndItsCodeCopies) {
    StartDevice("coupon-device");
    auto* sam = qx::ServerAPIManager::sam;
    qx::ItemInfo shareCoupon;
    shareCoupon.itemId = 8004;
    shareCoupon.type = 7;
    // Runs the request as a routine on the API manager, outside any screen, and keeps the handle
    // to see when it ends.
    auto issue = engine::StartRoutine(sam, sam->UpdateCoupon(shareCoupon));
    StepUntil([&] { return !issue.IsRunning(); }, "the coupon");
    // Exactly one coupon makes begin() both valid and unambiguous in the next line.
    ASSERT_TRUE(qx::UserCoupon::uc && qx::UserCoupon::uc->userCoupon.size() == 1);
    const std::string code = qx::UserCoupon::uc->userCoupon.begin()->second->couponCode;

    OpenScene("05_StoreScene", "Btn_back");
    ASSERT_EQ(qx::StoreScript::storeScript->tabs.size(), 4u);
    // The toggle is switched directly to bring up the list that holds the coupon.
    Shown("Toggle_77")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frames(5);
    engine::GameObject* cell = Shown("Item_userCoupon");
    ASSERT_TRUE(cell);
    EXPECT_EQ(TextOf(cell, "Text_title"), "5000원 할인 쿠폰");
    EXPECT_EQ(cell->FindChild("Input_couponCode")->GetComponent<engine::InputField>()->text(), code);
    toasts.clear();
    cell->FindComponent<engine::Button>("Btn_copy")->Press();
    Frames(2);
    // Must hold before back() is read, which needs a non-empty list.
    ASSERT_FALSE(fakes.browser->clipboard.empty());
    EXPECT_EQ(fakes.browser->clipboard.back(), code);
    EXPECT_EQ(toasts, std::vector<std::string>{"클립보드에 복사되었습니다"});
}

}  // namespace

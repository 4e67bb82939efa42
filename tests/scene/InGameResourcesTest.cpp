/*
 * Checks how puzzle sprites and colours are looked up and how equipping a block skin replaces
 * them. The sets are static members of InGameResources, so the fixture resets them around each
 * test and loads the defaults first. Equip starts the equip routine and steps the runtime to let
 * it run; the tests then compare what the getters return with the default sets, a separately
 * loaded folder or known colours.
 */
#include <gtest/gtest.h>

#include "PuzzleSceneFixture.h"
#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "render/Sprite.h"
#include "routine/Scheduler.h"

namespace scene_test {
namespace {

using qx::InGameResources;

class InGameResourcesTest : public ::testing::Test {
  protected:
    InGameResourcesTest() {
        qx::EventHandler::ResetForTest();
        InGameResources::ResetForTest();
        // The root has to be set before the defaults are loaded, since it decides where resources
        // are looked for.
        engine::Resources::SetRoot(std::string(QX_ASSETS_DIR) + "/resources");
        InGameResources::InitDefaultResource();
    }
    // This body runs before the members are destroyed, so the static sets are reset while the
    // runtime still exists.
    ~InGameResourcesTest() override {
        InGameResources::ResetForTest();
        engine::Resources::ResetForTest();
    }

    // Returns after three frames, and the tests check the result at once, so a routine needing
    // more frames would be caught half done.
    void Equip(int itemId, int downloadNo) {
        auto item = std::make_shared<qx::ItemInfo>();
        item->itemId = itemId;
        item->downloadNo = downloadNo;
        engine::StartRoutine(nullptr, InGameResources::Equip_blockSkin(item));
        for (int i = 0; i < 3; ++i) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
};

// Block numbers run from 0 to 15 and targets from 1 to 6; a number just outside gives null.
TEST_F(InGameResourcesTest, DefaultSetsHoldEveryNumberedSprite) {
    for (int n = 0; n <= 15; ++n)
        EXPECT_NE(InGameResources::GetSprite_PuzzleBlockColor(n), nullptr) << "block " << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(InGameResources::GetSprite_PuzzleTarget(n), nullptr) << "target " << n;
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(16), nullptr);
    EXPECT_EQ(InGameResources::GetSprite_PuzzleTarget(0), nullptr);
    EXPECT_NE(InGameResources::GetSprite_PuzzleBoard(), nullptr);
    EXPECT_NE(InGameResources::GetSprite_PuzzleBackground(), nullptr);
    EXPECT_EQ(InGameResources::COLOR_LINECLEAR[1],
              qx::GameDataManager::ParseHtmlColor("#FB5F54FF"));
    EXPECT_EQ(InGameResources::COLOR_COMBO_TEXT_UNDER[0], (engine::Color{1, 1, 1, 1}));
}

TEST_F(InGameResourcesTest, ColorBlindSkinIsDrawnOverTheEquippedSkinWhileItsSwitchIsOn) {
    Equip(8008, 10001);
    // Fetched while the switch is off, so it can show later that the equipped skin was covered and
    // not replaced.
    const auto ice = InGameResources::GetSprite_PuzzleBlockColor(3);
    const std::string folder = InGameResources::kColorBlindSkinFolder;
    // Sprites are compared as pointers, so these checks rely on a second load of the folder giving
    // the same objects.
    const auto marked = InGameResources::LoadNumberedSprites(folder + "BlockColor");
    const auto markedTargets = InGameResources::LoadNumberedSprites(folder + "Target");
    ASSERT_EQ(marked.size(), 16u);
    ASSERT_EQ(markedTargets.size(), 6u);

    bool on = true;
    // Holds the local by reference: changing it affects the next lookup without equipping anything
    // again.
    InGameResources::colorBlindSkinOn = [&on] { return on; };
    for (int n = 0; n <= 15; ++n)
        EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(n), marked.at(n)) << "block " << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(InGameResources::GetSprite_PuzzleTarget(n), markedTargets.at(n)) << "target " << n;
    // Without this, two skins sharing a sprite would let the loops above pass even if the switch
    // did nothing.
    EXPECT_NE(marked.at(3), ice);
    // Numbers the skin does not draw still come from the equipped set.
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(16), nullptr);

    on = false;
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(3), ice);
}

TEST_F(InGameResourcesTest, MissingEntriesOfTheCurrentSetFallBackToTheDefaults) {
    const auto defaultFive = InGameResources::GetSprite_PuzzleBlockColor(5);
    auto own = InGameResources::GetSprite_PuzzleBlockColor(2);
    // Sprite 2 is filed under number 5, so a result from the current set can be told from default
    // 5. Number 6 has no entry and must come from the defaults.
    InGameResources::dic_blockColor = {{5, own}};
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(5), own);
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(6),
              InGameResources::dic_blockColor_default[6]);
    InGameResources::dic_blockColor.clear();
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(5), defaultFive);
}

TEST_F(InGameResourcesTest, BuiltInSkinThenDefaultSkinRestoresEverySpriteAndColour) {
    Equip(9001, 10001);
    EXPECT_EQ(InGameResources::ItemNo_blockSkin, 9001);
    const auto skinRed = InGameResources::GetSprite_PuzzleBlockColor(1);
    // Shows that the skin really took effect; otherwise the return to the defaults below would
    // prove nothing.
    EXPECT_NE(skinRed, InGameResources::dic_blockColor_default[1]);
    EXPECT_NE(InGameResources::GetSprite_PuzzleBoard(), InGameResources::dic_board_default[0]);
    // Lines 3 and 4 of a built-in colour text repeat line 1; entry 0 stays empty.
    const auto first = qx::GameDataManager::ParseHtmlColor("#50AFCFFF");
    EXPECT_EQ(InGameResources::COLOR_COMBO_TEXT_UNDER[1], first);
    EXPECT_EQ(InGameResources::COLOR_COMBO_COUNT_OUTLINE[1], first);
    EXPECT_EQ(InGameResources::COLOR_LINECLEAR[1], first);
    EXPECT_EQ(InGameResources::COLOR_COMBO_COUNT_UNDER[1],
              qx::GameDataManager::ParseHtmlColor("#A6DEF3FF"));
    EXPECT_FALSE(InGameResources::COLOR_LINECLEAR[0].has_value());

    // Equipping the same skin again changes nothing, even after a local edit.
    InGameResources::dic_blockColor[1] = nullptr;
    Equip(9001, 10001);
    // The null serves as a marker: loading the skin again would have put a sprite back in its
    // place.
    EXPECT_EQ(InGameResources::dic_blockColor[1], nullptr);

    Equip(qx::GameConstant::ITEMID_BLOCKSKIN_DEFAULT, 0);
    for (int n = 0; n <= 15; ++n)
        EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(n),
                  InGameResources::dic_blockColor_default[n]);
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBoard(), InGameResources::dic_board_default[0]);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(InGameResources::COLOR_LINECLEAR[i], InGameResources::COLOR_LINECLEAR_default[i]);
}

TEST_F(InGameResourcesTest, SkinThatCannotBeLoadedReportsAndItsRetryEquipsAgain) {
    std::string message;
    int kind = -1;
    std::function<void()> retry;
    // The handler keeps the retry instead of calling it, so the state after the first failure can
    // be checked on its own.
    qx::EventHandler::Get().onNetworkError.Subscribe(
        nullptr, [&](const std::string& m, int k, std::function<void()> again) {
            message = m, kind = k, retry = std::move(again);
        });
    int downloads = 0;
    InGameResources::skinDownloader = [&](int, std::function<void(bool)> done) {
        ++downloads;
        // Fails at once inside the call, so the error is reported within the frames that Equip
        // steps.
        done(false);
    };
    Equip(9100, 777);
    EXPECT_EQ(message, "스킨 다운로드 실패");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(downloads, 1);
    // Nothing of the skin was found: the default look stays.
    EXPECT_EQ(InGameResources::GetSprite_PuzzleBlockColor(3),
              InGameResources::dic_blockColor_default[3]);
    // Stops the test here if no retry was passed, since calling an empty std::function throws.
    ASSERT_TRUE(retry);
    retry();
    // The retry is called outside Equip, so its routine needs frames of its own before the second
    // download is counted.
    for (int i = 0; i < 3; ++i) runtime.Step(kFrame);
    EXPECT_EQ(downloads, 2);
}

}  // namespace
}  // namespace scene_test

// The kept game's file: what is written reads back, and a file cut short or
// of another shape is no game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameInProgress.h"

namespace qx {
namespace {

using nlohmann::json;

GameInProgress Sample() {
    GameInProgress game;
    game.userId = "player_QX";
    game.gameNo = 42;
    // This seed is 2^64 - 59, above the signed 64-bit range and not exact as a double, so a round
    // trip through either type would change it and fail the log comparison.
    game.log.seed = 18446744073709551557ull;
    game.log.level = 9999;
    game.log.entries = {{GameLogEntry::Kind::Drop, 1, 2, 3, 0, 30},
                        {GameLogEntry::Kind::TargetLanded, 0, 0, 0, 4, 31},
                        {GameLogEntry::Kind::Continue, 0, 0, 0, 0, 90}};
    return game;
}

TEST(GameInProgress, ReadsBackWhatItWrites) {
    const GameInProgress game = Sample();
    const auto back = GameInProgressFromJson(GameInProgressToJson(game));
    // Stops the test here when nothing was read back, since the lines below dereference the
    // result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userId, game.userId);
    EXPECT_EQ(back->gameNo, game.gameNo);
    EXPECT_EQ(back->log, game.log);
}

TEST(GameInProgress, AFileCutShortIsNoGame) {
    const std::string text = GameInProgressToJson(Sample()).dump();
    // Tries each proper prefix, from the empty text to one character short of the whole. With
    // exceptions off, a broken text parses to a discarded value instead of throwing, so the reader
    // must refuse that value too.
    for (size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(GameInProgressFromJson(json::parse(text.substr(0, length), nullptr, false)))
            << text.substr(0, length);
}

TEST(GameInProgress, AFileOfAnotherShapeIsNoGame) {
    const json good = GameInProgressToJson(Sample());
    // Changes one key in a fresh copy, so each case differs from the good file in a single place.
    auto with = [&good](const char* key, json value) {
        json changed = good;
        changed[key] = std::move(value);
        return changed;
    };
    json noLog = good;
    noLog.erase("log");
    for (const json& bad : {with("version", 2), with("version", "1"), with("userId", 7),
                            with("gameNo", -1), with("gameNo", "42"), with("log", json::object()),
                            noLog, json::array()})
        EXPECT_FALSE(GameInProgressFromJson(bad)) << bad.dump();
}

}  // namespace
}  // namespace qx

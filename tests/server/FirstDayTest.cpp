// A new player's first days against the real server: the calls of the client's start-up
// chain, the daily reward, mail, inventory and coupons.
#include <set>

#include "ApiFixture.h"

namespace qxs::testing {
namespace {

// Tests that use this id register it themselves; the first test asks for it before registering, to
// see the answer for an unknown user.
const std::string kUser = "device-0001_QX";

// Adds nothing to ApiTest; it gives these tests a suite name of their own.
class FirstDay : public ApiTest {};

TEST_F(FirstDay, UnknownUserThenNewUserThenWholeRecordBack) {
    Reply unknown = Get("/v1/qx/user-info?userId=" + kUser);
    ASSERT_EQ(unknown.status, 200);
    // An unknown user is not an error here: the status is 200 and the empty id carries the news.
    EXPECT_EQ(unknown.data()["qxUserId"], "");  // the client then posts a new user

    json created = NewUser(kUser, "새친구");
    EXPECT_EQ(created["qxUserId"], kUser);
    EXPECT_EQ(created["qxNickName"], "새친구");
    EXPECT_EQ(created["qxHeartCnt"], 5);
    EXPECT_EQ(created["qxReceivedDailyReward"], "Y");

    // The upload spells one member qxOpendPlaceNum while the record answers it as
    // qxOpenedPlaceNum. Both spellings are part of the checked interface, so changing one of them
    // here changes what is tested.
    Reply update = Post("/v1/qx/save-user-info", {{"qxUserId", kUser},
                                                  {"qxTicketCnt", 350},
                                                  {"qxHeartCnt", 2},
                                                  {"qxFever", "1"},
                                                  {"qxOpendPlaceNum", 102},
                                                  {"qxFcmToken", ""}});
    ASSERT_EQ(update.status, 200);
    json record = Get("/v1/qx/user-info?userId=" + kUser).data();
    EXPECT_EQ(record["qxTicketCnt"], 350);
    EXPECT_EQ(record["qxHeartCnt"], 2);
    EXPECT_EQ(record["qxFever"], "1");
    EXPECT_EQ(record["qxOpenedPlaceNum"], 102);
    EXPECT_EQ(record["qxNickName"], "새친구");  // members not sent stay as stored
    EXPECT_EQ(record.size(), created.size());   // always the whole record

    // The nickname upload carries only two members.
    Post("/v1/qx/save-user-info", {{"qxUserId", kUser}, {"qxNickName", "Muffin"}});
    // The coins still stand at 350 because the nickname upload didn't mention them; a missing
    // member must not be read as zero.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=" + kUser).data()["qxTicketCnt"], 350);

    // A push token survives the full upload, whose token member the client keeps empty.
    Post("/v1/qx/update-user-info", {{"qxUserId", kUser}, {"qxFcmToken", "token-abc"}});
    // The token is set through update-user-info and then sent empty through save-user-info, so the
    // two routes have to treat the member differently or at least ignore an empty one here.
    Post("/v1/qx/save-user-info", {{"qxUserId", kUser}, {"qxFcmToken", ""}});
    EXPECT_EQ(Get("/v1/qx/user-info?userId=" + kUser).data()["qxFcmToken"], "token-abc");

    // Posting the new user again (a retry) keeps what is stored.
    EXPECT_EQ(NewUser(kUser)["qxTicketCnt"], 350);
    // An update for an unknown user stores nothing and says so with an empty id.
    EXPECT_EQ(Post("/v1/qx/save-user-info", {{"qxUserId", "nobody_QX"}}).data()["qxUserId"], "");
}

TEST_F(FirstDay, InventoryStartsWithThreeEquippedItemsAndEquipsOnePerType) {
    NewUser(kUser);
    // The three starting items are in use from the beginning, with nothing equipped by the test.
    json inventory = Get("/v1/qx/user-inven?userId=" + kUser).data();
    ASSERT_EQ(inventory.size(), 3u);
    for (const auto& item : inventory) EXPECT_EQ(item["qxItemUseYn"], "Y") << item.dump();

    Reply added = PostQuery("/v1/qx/user-inven/new-item?itemNo=8009&itemType=5&userId=" + kUser);
    ASSERT_EQ(added.status, 200);
    // The answer is the whole inventory, not just the new item: three starting items plus 8009
    // make four.
    ASSERT_EQ(added.data().size(), 4u);
    Reply equipped = PostQuery("/v1/qx/user-inven/equip?itemNo=8009&itemType=5&userId=" + kUser);
    ASSERT_EQ(equipped.status, 200);
    // Counts the type 5 items in use after the change. Exactly one may remain, so equipping 8009
    // has to switch off another item of that type if one was in use.
    int equippedBackgrounds = 0;
    for (const auto& item : equipped.data())
        if (item["qxItemType"] == 5 && item["qxItemUseYn"] == "Y") {
            ++equippedBackgrounds;
            EXPECT_EQ(item["qxItemNo"], 8009);
        }
    EXPECT_EQ(equippedBackgrounds, 1);

    // The request is well formed but 8010 was never added, hence 409 for a conflict with the
    // stored state and not the 400 of the two malformed requests below.
    EXPECT_EQ(PostQuery("/v1/qx/user-inven/equip?itemNo=8010&itemType=5&userId=" + kUser).status,
              409);  // not owned
    EXPECT_EQ(PostQuery("/v1/qx/user-inven/new-item?itemNo=8009&itemType=4&userId=" + kUser).status,
              400);  // wrong type
    EXPECT_EQ(PostQuery("/v1/qx/user-inven/new-item?itemNo=4&itemType=3&userId=" + kUser).status,
              400);  // coins are not an inventory item
}

TEST_F(FirstDay, DailyRewardOncePerKoreanDayInDayOrder) {
    NewUser(kUser);
    // A balance other than zero shows that the reward is added to the stored coins and doesn't
    // replace them: 40 + 100 = 140.
    Post("/v1/qx/save-user-info", {{"qxUserId", kUser}, {"qxTicketCnt", 40}});

    Reply first = Get("/v1/qx/daily-reward?userId=" + kUser);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.data()["qx_accum_date"], 1);
    EXPECT_EQ(first.data()["qx_ticket_cnt"], 140);  // day 1: 100 coins on the stored 40
    // The flag reads the other way round from its name: "Y" means today's reward can still be
    // claimed and "N" means it has been taken.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=" + kUser).data()["qxReceivedDailyReward"], "N");

    Reply again = Get("/v1/qx/daily-reward?userId=" + kUser);
    EXPECT_EQ(again.status, 409);
    // The refusal still carries the balance, and 140 shows that the second call paid nothing.
    EXPECT_EQ(again.data()["qx_ticket_cnt"], 140);

    // 23:59 the same Korean day is still the same day; 00:00 is the next.
    server.SetClock(KoreanTime(2024, 3, 6, 23, 59));
    EXPECT_EQ(Get("/v1/qx/daily-reward?userId=" + kUser).status, 409);
    // One minute after the refused claim the Korean date changes, although far less than 24 hours
    // have passed since the first claim. The rule goes by calendar day, not by elapsed time.
    server.SetClock(KoreanTime(2024, 3, 7, 0, 0));
    json record = Get("/v1/qx/user-info?userId=" + kUser).data();
    EXPECT_EQ(record["qxReceivedDailyReward"], "Y");
    // The new day makes the reward claimable but the count stays at 1 until the claim itself moves
    // it on.
    EXPECT_EQ(record["qxAccumDate"], 1);

    // Day 2 is hearts: not coins, so it arrives as mail.
    Reply second = Get("/v1/qx/daily-reward?userId=" + kUser);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.data()["qx_accum_date"], 2);
    // The balance stays at 140 because this reward is not paid into the coins.
    EXPECT_EQ(second.data()["qx_ticket_cnt"], 140);
    json mail = Get("/v1/qx/mail?userId=" + kUser).data();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["qxItemNo"], 503);
    // The reward waits in the mailbox as not yet received; claiming the day doesn't also receive
    // the mail.
    EXPECT_EQ(mail[0]["qxMailReceiveYn"], "N");

    // Through day 7, then the run starts again at day 1.
    for (int day = 3; day <= 7; ++day) {
        AdvanceDays(1);
        ASSERT_EQ(Get("/v1/qx/daily-reward?userId=" + kUser).data()["qx_accum_date"], day);
    }
    AdvanceDays(1);
    // After a finished run the record already shows 0 before the claim, and the claim then gives
    // day 1.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=" + kUser).data()["qxAccumDate"], 0);
    EXPECT_EQ(Get("/v1/qx/daily-reward?userId=" + kUser).data()["qx_accum_date"], 1);
}

TEST_F(FirstDay, MailIsReceivedOnceAndExpiredMailStaysListedUntilDeleted) {
    NewUser(kUser);
    // Mail is sent through the server's admin command, which reports success as 0. The two gifts
    // differ on purpose: item 4 is coins, while item 13 is a profile picture that ends up in the
    // inventory.
    ASSERT_EQ(server.Admin({"send-mail", "--user", kUser, "--item", "4", "--count", "100",
                            "--title", "환영 선물", "--days", "3"}),
              0);
    ASSERT_EQ(server.Admin({"send-mail", "--user", kUser, "--item", "13", "--count", "1", "--title",
                            "프로필 선물", "--days", "10"}),
              0);
    json mail = Get("/v1/qx/mail?userId=" + kUser).data();
    ASSERT_EQ(mail.size(), 2u);
    // Relies on mail being listed in the order it was sent, so index 0 is the coin mail. The
    // number is turned into text to go into the query string.
    const std::string coinMail = std::to_string(mail[0]["qxMailNo"].get<int64_t>());
    const std::string pictureMail = std::to_string(mail[1]["qxMailNo"].get<int64_t>());

    EXPECT_EQ(PostQuery("/v1/qx/mail/receive?mailNo=" + coinMail + "&userId=" + kUser).status, 200);
    // A repeated receive is refused with 409, so a client that retries can't collect the coins
    // twice.
    EXPECT_EQ(PostQuery("/v1/qx/mail/receive?mailNo=" + coinMail + "&userId=" + kUser).status, 409);
    // Someone else's mail number is not found for this user.
    NewUser("other_QX");
    // The mail exists, but for another user the answer is 404, the same as for a number that
    // doesn't exist.
    EXPECT_EQ(PostQuery("/v1/qx/mail/receive?mailNo=" + pictureMail + "&userId=other_QX").status,
              404);

    // The profile picture enters the server's inventory when received.
    Reply all = PostQuery("/v1/qx/mail/receive-all?&userId=" + kUser);
    ASSERT_EQ(all.status, 200);
    // The coin mail was received above, so the picture mail is the one item left to collect.
    ASSERT_EQ(all.data().size(), 1u);
    bool owned = false;
    // Looks for item 13 in the stored inventory instead of relying on the receive answer, which
    // shows that the gift was really added.
    for (const auto& item : Get("/v1/qx/user-inven?userId=" + kUser).data())
        owned = owned || item["qxItemNo"] == 13;
    EXPECT_TRUE(owned);

    ASSERT_EQ(server.Admin({"send-mail", "--user", kUser, "--item", "4", "--count", "5", "--title",
                            "짧은 선물", "--days", "1"}),
              0);
    // The mail is valid for one day, so two days later it has expired.
    AdvanceDays(2);
    mail = Get("/v1/qx/mail?userId=" + kUser).data();
    // The two received mails are still listed as well, which makes three with the expired one.
    ASSERT_EQ(mail.size(), 3u);  // expired mail is still listed
    const std::string expired = std::to_string(mail[2]["qxMailNo"].get<int64_t>());
    EXPECT_EQ(PostQuery("/v1/qx/mail/receive?mailNo=" + expired + "&userId=" + kUser).status, 409);
    // Receiving everything passes over the expired mail and answers with an empty list, whereas
    // naming that mail directly gives 409.
    EXPECT_EQ(PostQuery("/v1/qx/mail/receive-all?&userId=" + kUser).data().size(), 0u);
    EXPECT_EQ(PostQuery("/v1/qx/mail/delete?mailNo=" + expired + "&userId=" + kUser).status, 200);
    // The mail is gone after the first delete, so the second finds nothing. The list then falls
    // from three to two.
    EXPECT_EQ(PostQuery("/v1/qx/mail/delete?mailNo=" + expired + "&userId=" + kUser).status, 404);
    EXPECT_EQ(Get("/v1/qx/mail?userId=" + kUser).data().size(), 2u);
}

TEST_F(FirstDay, CouponsHaveUnguessableCodesAndTheShareCouponComesOnceADay) {
    NewUser(kUser);
    // The numbers travel as text in this request. The same body is posted three times so that the
    // day is the one thing that changes between the calls.
    const json issue = {{"qxUserId", kUser}, {"qxUseTicketCnt", "0"}, {"itemNo", "8004"}};
    Reply first = Post("/v1/qx/user-coupon/issue", issue);
    ASSERT_EQ(first.status, 200);
    const std::string code = first.data()["qxCouponNo"];
    EXPECT_EQ(code.size(), 19u);
    EXPECT_EQ(first.data()["qxCouponDiscount"], 5000);
    // A second share coupon on the same day is refused; the same request works again after the
    // clock moves on a day.
    EXPECT_EQ(Post("/v1/qx/user-coupon/issue", issue).status, 409);

    AdvanceDays(1);
    Reply next = Post("/v1/qx/user-coupon/issue", issue);
    ASSERT_EQ(next.status, 200);
    // User and item are the same as yesterday, so a code built from those two alone would repeat
    // here.
    EXPECT_NE(next.data()["qxCouponNo"], code);

    json coupons = Get("/v1/qx/user-coupon?userId=" + kUser).data();
    ASSERT_EQ(coupons.size(), 2u);
    // The list keeps the order of issue, oldest first.
    EXPECT_EQ(coupons[0]["qxCouponNo"], code);
    EXPECT_FALSE(coupons[0]["qxCouponExpDate"].get<std::string>().empty());

    EXPECT_EQ(Post("/v1/qx/user-coupon/issue",
                   {{"qxUserId", kUser}, {"qxUseTicketCnt", "0"}, {"itemNo", "8009"}})
                  .status,
              400);  // a background is not a coupon
}

TEST_F(FirstDay, ContentOfTheCurrentSchedule) {
    json schedule = Get("/v1/qx/schedule").data();
    const int scheduleNo = schedule["qx_scheduler_no"];
    // The later place, puzzle and work requests are made with the number the server reports, so
    // the test keeps working when the current schedule changes, as long as its number is above 2.
    EXPECT_GT(scheduleNo, 2);
    const std::string query = "?SchedularNo=" + std::to_string(scheduleNo);
    json places = Get("/v1/qx/place-info" + query).data();
    json puzzles = Get("/v1/qx/puzzle-info" + query).data();
    EXPECT_TRUE(Get("/v1/qx/work-info" + query).data().is_array());
    ASSERT_GE(places.size(), 3u);
    // Adds up the puzzle numbers of each place. They come as comma-separated text, so "7,8,9" has
    // two commas and counts as three; an empty text would wrongly count as one, which the pack's
    // minimum of 15 puzzles rules out.
    size_t listed = 0;
    for (const auto& place : places) {
        EXPECT_EQ(place["qx_place_type"], 1);
        EXPECT_NE(place["qx_works"].get<std::string>().find('-'), std::string::npos);
        const std::string numbers = place["qx_puzzles"];
        listed += std::count(numbers.begin(), numbers.end(), ',') + 1;
    }
    // puzzle-info has to return as many puzzles as the places list together, otherwise the client
    // would lack a level or get one that no place uses.
    EXPECT_EQ(puzzles.size(), listed);
    EXPECT_EQ(Get("/v1/qx/place-info?SchedularNo=999").status, 404);

    const std::string version = Get("/v1/qx/game-info").data()["gameVersion"];
    // Two dots mean a version of three parts, such as 1.2.3.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2);
    EXPECT_GE(Get("/v1/qx/item-info").data().size(), 5u);
    EXPECT_EQ(Get("/v1/qx/daily-reward-info?daily=7").data()["qxDay"], 7);
    // The reward run has seven days, so 8 is out of range and refused as a bad request.
    EXPECT_EQ(Get("/v1/qx/daily-reward-info?daily=8").status, 400);
    // The advert number is asked for as a number but answered as text, hence the conversion in the
    // comparison.
    for (int advNo : {6, 40, 70})
        EXPECT_EQ(Get("/v1/qx/adv-info?advNo=" + std::to_string(advNo)).data()["qx_adv_no"],
                  std::to_string(advNo));
    // The answer comes from the test server's set clock, not the machine's time. The dates in the
    // daily reward and mission tests build on this starting day.
    EXPECT_EQ(Get("/v1/qx/current-time").data(), "2024-03-06T10:00:00+09:00");

    // A download answers with the raw bytes of a file and no JSON envelope, so it is fetched with
    // the plain HTTP client.
    auto client = server.Client();
    auto picture = client.Get("/v1/qx/download-item-file?uploadNo=45");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // begins at index 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    auto skin = client.Get("/v1/qx/download-item-file?uploadNo=10003");
    ASSERT_TRUE(skin);
    // Zip archives begin with the letters PK.
    EXPECT_EQ(skin->body.substr(0, 2), "PK");
    EXPECT_EQ(Get("/v1/qx/download-item-file?uploadNo=9").status, 404);
}

TEST_F(FirstDay, InvitedPlayerGetsTheWelcomeRewardOnce) {
    NewUser("inviter_QX");
    NewUser("newbie_QX");
    // Nobody has invited this player yet, so there is nothing to pay.
    EXPECT_EQ(Get("/v1/qx/invite-mission/clear?inviteeToken=newbie_QX").data(), "0");
    EXPECT_EQ(
        PostQuery("/v1/qx/invite-mission?invateToken=inviter_QX&inviteeToken=newbie_QX").status,
        200);
    // The first call after the invitation answers "1" and uses it up, so the same call right after
    // answers "0".
    EXPECT_EQ(Get("/v1/qx/invite-mission/clear?inviteeToken=newbie_QX").data(), "1");
    EXPECT_EQ(Get("/v1/qx/invite-mission/clear?inviteeToken=newbie_QX").data(), "0");
    // A player can't invite themselves; the same token on both sides is a bad request.
    EXPECT_EQ(
        PostQuery("/v1/qx/invite-mission?invateToken=inviter_QX&inviteeToken=inviter_QX").status,
        400);
}

TEST_F(FirstDay, AMissionPaysOncePerPeriodAtTheServersTime) {
    NewUser(kUser);
    // A mission that was never claimed has an empty time, not a zero date.
    EXPECT_EQ(Get("/v1/qx/mission-time?userId=" + kUser).data()["qxRankTicketTime"], "");
    // The rows run in order and build on each other. qxRankTicketTime pays at 11:59 and again at
    // 12:00, is refused at 23:00 and pays at 0:00, so its period turns at noon and at midnight.
    // qxBrowsingTime pays at 23:59, is refused when repeated and pays at 0:00, so it turns at
    // midnight. The clock goes back from day 7 to day 6 between the two, which works because each
    // mission keeps its own time.
    struct Claim {
        int day, hour, minute;
        const char* key;
        int status;
    } claims[] = {
        {6, 11, 59, "qxRankTicketTime", 200}, {6, 12, 0, "qxRankTicketTime", 200},
        {6, 23, 0, "qxRankTicketTime", 409},  {7, 0, 0, "qxRankTicketTime", 200},
        {6, 23, 59, "qxBrowsingTime", 200},   {6, 23, 59, "qxBrowsingTime", 409},
        {7, 0, 0, "qxBrowsingTime", 200},     {7, 9, 0, "qxKakaotalkShareTime", 200},
        {7, 9, 1, "qxKakaotalkShareTime", 409},
    };
    for (const Claim& c : claims) {
        // Adds the row's mission and time to a failure message, since the checks below look the
        // same for each row.
        SCOPED_TRACE(std::string(c.key) + " on day " + std::to_string(c.day) + " at " +
                     std::to_string(c.hour) + ":" + std::to_string(c.minute));
        server.SetClock(KoreanTime(2024, 3, c.day, c.hour, c.minute));
        // The client's own time is not what counts.
        Reply update = Post("/v1/qx/mission-time/update",
                            {{"qxUserId", kUser}, {c.key, "2030-01-01T00:00:00"}});
        EXPECT_EQ(update.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(update.data()["qxUserId"], kUser);  // the user record
        }
    }
    json times = Get("/v1/qx/mission-time?userId=" + kUser).data();
    // This is the server's time of the last paid claim, although the client sent a time in 2030
    // with each request.
    EXPECT_EQ(times["qxRankTicketTime"], "2024-03-07T00:00:00+09:00");
    EXPECT_EQ(times["qxKakaotalkShareTime"], "2024-03-07T09:00:00+09:00");
    // The client's time is not used for the period, yet it still has to be readable as a time.
    EXPECT_EQ(Post("/v1/qx/mission-time/update", {{"qxUserId", kUser}, {"qxBrowsingTime", "later"}})
                  .status,
              400);
}

TEST_F(FirstDay, TheMissionListComesFromTheContentPack) {
    json missions = Get("/v1/qx/mission-info").data();
    ASSERT_EQ(missions.size(), 5u);
    std::set<int> types;
    for (const json& m : missions) {
        types.insert(m["qxMissionType"].get<int>());
        EXPECT_FALSE(m["qxTitle"].get<std::string>().empty());
        EXPECT_GT(m["qxRewardCount"].get<int>(), 0);
    }
    // Five missions and five different types mean that each type occurs once. Comparing sets
    // leaves the order of the list open.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 6}));
}

TEST_F(FirstDay, AcknowledgedWritesSurviveAKilledServer) {
    NewUser(kUser);
    Post("/v1/qx/save-user-info", {{"qxUserId", kUser}, {"qxTicketCnt", 777}});
    // The answer has to arrive before the kill, because the promise covers writes the server has
    // acknowledged.
    ASSERT_EQ(Get("/v1/qx/daily-reward?userId=" + kUser).status, 200);
    server.KillHard();
    server.Start();
    json record = Get("/v1/qx/user-info?userId=" + kUser).data();
    // 777 uploaded coins plus 100 for day 1. The sum shows that both writes survived, and the flag
    // below shows that the claim did too, so the reward can't be taken twice after a restart.
    EXPECT_EQ(record["qxTicketCnt"], 877);
    EXPECT_EQ(record["qxReceivedDailyReward"], "N");
}

}  // namespace
}  // namespace qxs::testing

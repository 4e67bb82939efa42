/*
 * Checks the content pack loader and the server's start against a copy of the shipped pack. A
 * fixture copies the pack into a temporary folder before a test runs, so a test can rewrite files
 * there and leave the source pack untouched. One test loads the copy as it is and checks what a
 * playable pack needs. Another breaks one file at a time and expects a ContentError whose text
 * points at the fault. The last starts the real server program on a broken copy and expects it to
 * give up with a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "ServerProcess.h"
#include "content/ContentLoader.h"

namespace qxs::content {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A copy of the shipped pack that a test may break.
class PackCopy : public ::testing::Test {
  public:
    // Without an overwrite option fs::copy throws when a target file already exists, so the
    // content folder must be absent or empty of these files when this runs.
    void SetUp() override {
        fs::copy(QX_CONTENT_DIR, folder.path() / "content", fs::copy_options::recursive);
    }
    // An empty name gives the content folder itself, which the server test passes as its --content
    // argument.
    fs::path Path(const std::string& name) const { return folder.path() / "content" / name; }
    json Read(const std::string& name) const { return json::parse(std::ifstream(Path(name))); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // following LoadPack sees the complete text.
    void Write(const std::string& name, const json& value) const {
        std::ofstream(Path(name)) << value.dump();
    }
    TempFolder folder;
};

TEST_F(PackCopy, ShippedPackIsCompleteAndPlayable) {
    Pack pack = LoadPack((folder.path() / "content").string());
    // The date is fixed so that the chosen schedule doesn't depend on the day the test runs.
    const Schedule& schedule = pack.CurrentSchedule(testing::KoreanTime(2025, 1, 1));
    int qxPlaces = 0;
    for (int placeNo : schedule.places) {
        const Place& place = pack.places.at(placeNo);
        if (place.type != 1) continue;
        ++qxPlaces;
        EXPECT_GE(place.puzzles.size(), 15u) << place.name;
        EXPECT_LE(place.puzzles.size(), 30u) << place.name;
        // A set drops repeated types, so a size of 3 means three different puzzle types occur in
        // the place.
        std::set<int> types;
        for (int puzzleNo : place.puzzles) types.insert(pack.puzzles.at(puzzleNo).type);
        EXPECT_EQ(types.size(), 3u) << place.name << " mixes score, target and extra levels";
    }
    EXPECT_GE(qxPlaces, 3);
    for (int itemNo : {1,    2,    3,  4,  5,    501,  503,  505,  601,  603,  605,  701, 706,
                       8005, 8007, 11, 17, 8009, 8010, 8011, 8015, 8021, 8008, 8014, 8020})
        EXPECT_NE(pack.FindItem(itemNo), nullptr) << itemNo;
    // The download number of a skin is the key into pack.files, and at() throws if the pack has no
    // such file.
    for (int skin : {8008, 8014, 8020}) {
        const int download = pack.FindItem(skin)->downloadNo;
        EXPECT_GE(download, 10001);
        EXPECT_EQ(pack.files.at(download).contentType, "application/zip");
    }
}

TEST_F(PackCopy, BrokenPackNamesTheFileAndTheEntry) {
    struct Case {
        const char* what;
        std::function<void(PackCopy&)> breakIt;
        // Matched as a substring, so a case may give just the part of the message that matters.
        const char* message;
    };
    const Case cases[] = {
        {"bad JSON", [](PackCopy& p) { std::ofstream(p.Path("items.json")) << "[{"; },
         "items.json: is not valid JSON"},
        {"picture and puzzles disagree",
         [](PackCopy& p) {
             json places = p.Read("places.json");
             // The picture keeps its 30 blocks while the puzzle list drops to 29, which is the
             // mismatch the message reports.
             places[0]["puzzles"].erase(0);
             p.Write("places.json", places);
         },
         "places.json: place 101 picture: has 30 blocks for 29 puzzles"},
        {"full row",
         [](PackCopy& p) {
             json puzzles = p.Read("puzzles.json");
             // Rows are eight cells wide and the message counts them from 1, so map[0] is reported
             // as row 1.
             puzzles[0]["map"][0] = "aaaaaaaa";
             p.Write("puzzles.json", puzzles);
         },
         "puzzles.json: puzzle 101: map row 1 is full"},
        {"unknown reward item",
         [](PackCopy& p) {
             json days = p.Read("daily-rewards.json");
             // Index 2 is the third entry, reported as day 3.
             days[2]["itemNo"] = 424242;
             p.Write("daily-rewards.json", days);
         },
         "daily-rewards.json: day 3: item 424242 is not in items.json"},
        {"skin archive is a picture",
         [](PackCopy& p) {
             // The name still ends in .zip, so a check of the name alone would let this through;
             // the loader has to look at the bytes.
             fs::copy_file(p.Path("files/45.png"), p.Path("files/10002.zip"),
                           fs::copy_options::overwrite_existing);
         },
         "files.json: upload 10002: 10002.zip is not a zip archive"},
        {"file outside the folder",
         [](PackCopy& p) {
             json files = p.Read("files.json");
             // Uploads live in the files folder, so this name would climb out of it to the pack's
             // own root.
             files[0]["file"] = "../pack.json";
             p.Write("files.json", files);
         },
         "must be a plain file name"},
        {"built-in item missing",
         [](PackCopy& p) {
             json items = p.Read("items.json");
             items.erase(0);
             p.Write("items.json", items);
         },
         "items.json: built-in item 1 is missing"},
    };
    for (const auto& c : cases) {
        // The previous case's damage has to go first, and SetUp would throw on the files still
        // there.
        fs::remove_all(folder.path() / "content");
        SetUp();  // a fresh copy for each case
        c.breakIt(*this);
        try {
            // Reaching the next line means nothing was thrown, and without the explicit failure
            // there such a case would pass unnoticed.
            LoadPack((folder.path() / "content").string());
            ADD_FAILURE() << c.what << ": the broken pack loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST_F(PackCopy, ServerRefusesToStartOnABrokenPack) {
    // An empty array is valid JSON, so the refusal has to come from the rule about adverts and not
    // from the parser.
    std::ofstream(Path("adverts.json")) << "[]";
    std::string output;
    const int code =
        testing::RunProgram({QX_SERVER_BIN, "--port", "0", "--db", (folder.path() / "db").string(),
                             "--content", Path("").string()},
                            &output);
    EXPECT_EQ(code, 2);
    EXPECT_NE(output.find("adverts.json: needs at least one advert"), std::string::npos) << output;
}

}  // namespace
}  // namespace qxs::content

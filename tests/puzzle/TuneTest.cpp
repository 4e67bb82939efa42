// qx-sim tune on a small pack: one place of three puzzles, from sure to hopeless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Commands.h"

namespace qx::sim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the shipped pack cut down to one QX place of three puzzles.
class SmallPack : public ::testing::Test {
  public:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("qx-tune-" + std::to_string(std::random_device{}()));
        fs::copy(QX_CONTENT_DIR, folder, fs::copy_options::recursive);
        const std::vector<std::string> empty(8, "........");
        Write("puzzles.json",
              json::array({
                  {{"puzzleNo", 1}, {"type", 0}, {"map", empty}, {"goal", {1}}},
                  {{"puzzleNo", 2}, {"type", 0}, {"map", empty}, {"goal", {400}}},
                  {{"puzzleNo", 3}, {"type", 0}, {"map", empty}, {"goal", {100000000}}},
              }));
        Write("places.json",
              json::array({{{"placeNo", 7},
                            {"type", 1},
                            {"name", "작은 곳"},
                            {"backgroundImg", 0},
                            {"puzzles", {1, 2, 3}},
                            {"picture", {{"palette", {{"r", "#E53950"}}}, {"rows", {"rrr"}}}}}}));
        Write("works.json", json::array());
        json schedules = Read("schedules.json");
        for (auto& schedule : schedules) schedule["places"] = {7};
        Write("schedules.json", schedules);
    }
    void TearDown() override { fs::remove_all(folder); }

    json Read(const std::string& name) const {
        return json::parse(std::ifstream(folder / name));
    }
    void Write(const std::string& name, const json& value) const {
        std::ofstream(folder / name) << value.dump();
    }

    // The command's level lines (the summary last) and its exit status.
    std::vector<json> Tune(std::vector<std::string> extra, int* status = nullptr,
                           std::string* err = nullptr) const {
        std::vector<std::string> args = {"tune", "--pack", folder.string(), "--games", "60",
                                         "--max-drops", "300"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::istringstream in;
        std::ostringstream out, errors;
        const int code = RunCommand(args, in, out, errors);
        if (status) *status = code;
        if (err) *err = errors.str();
        std::vector<json> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
        return lines;
    }

    fs::path folder;
};

TEST_F(SmallPack, FiguresFollowTheGoals) {
    int status = -1;
    const std::vector<json> lines = Tune({"--threads", "3"}, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["place"], 7);
        EXPECT_EQ(lines[i]["order"], i + 1);
        EXPECT_EQ(lines[i]["puzzleNo"], i + 1);
        EXPECT_EQ(lines[i]["games"], 60);
    }
    // One point is reached by the first drop, every time.
    EXPECT_EQ(lines[0]["clearRate"], 1.0);
    EXPECT_EQ(lines[0]["meanDrops"], 1.0);
    // 400 points take a game of some length and are not always reached.
    EXPECT_GT(lines[1]["meanDrops"].get<double>(), 5.0);
    EXPECT_GT(lines[1]["clearRate"].get<double>(), 0.0);
    EXPECT_LT(lines[1]["clearRate"].get<double>(), 1.0);
    // A hundred million points are never reached; games end by game over or the drop limit.
    EXPECT_EQ(lines[2]["clearRate"], 0.0);
    EXPECT_GT(lines[2]["meanScore"].get<double>(), lines[1]["meanScore"].get<double>());
    EXPECT_LE(lines[2]["meanDrops"].get<double>(), 300.0);
    EXPECT_EQ(lines[3]["summary"], true);
    EXPECT_EQ(lines[3]["games"], 180);
}

TEST_F(SmallPack, FiguresDependOnTheSeedNotOnTheThreads) {
    auto figures = [](std::vector<json> lines) {
        lines.pop_back();  // the summary holds the wall time
        return json(lines).dump();
    };
    const std::string one = figures(Tune({"--threads", "1", "--seed", "5"}));
    EXPECT_EQ(figures(Tune({"--threads", "4", "--seed", "5"})), one);
    EXPECT_NE(figures(Tune({"--threads", "4", "--seed", "6"})), one);
}

TEST_F(SmallPack, AtOrderPlaysEveryLevelAsIfItStoodThere) {
    auto figures = [](std::vector<json> lines) {
        lines.pop_back();
        return lines;
    };
    // The 400-point level stands at order 2: --at-order 2 changes nothing for it.
    EXPECT_EQ(figures(Tune({"--at-order", "2"}))[1], figures(Tune({}))[1]);
    // The rules make every sixth level's sets harder and the next one's easier.
    const double sixth = figures(Tune({"--at-order", "6"}))[1]["clearRate"].get<double>();
    const double seventh = figures(Tune({"--at-order", "7"}))[1]["clearRate"].get<double>();
    EXPECT_GT(seventh, sixth + 0.1);
}

TEST_F(SmallPack, ABrokenPackIsNamed) {
    json places = Read("places.json");
    places[0]["puzzles"] = {1, 2};
    Write("places.json", places);
    int status = -1;
    std::string err;
    Tune({}, &status, &err);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("places.json: place 7 picture: has 3 blocks for 2 puzzles"),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace qx::sim

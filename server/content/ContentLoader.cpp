/*
 * Loads a content pack from its folder into one Pack, checking values and the references between
 * files on the way. PackReader brings in raw JSON and bytes, Entry wraps one JSON object and turns
 * bad members into errors that say where they are, and a reader function per JSON file fills its
 * part of the Pack. The readers run in a fixed order because later ones look up what earlier ones
 * stored. The first problem throws a ContentError and ends the load, so a caller gets a complete
 * Pack or none.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/FileCheck.h"
#include "content/LevelText.h"
#include "content/PictureLayout.h"
#include "game/KoreanTime.h"

namespace qxs::content {
namespace {

// Reads the members of one entry and names the file and entry in every complaint.
class Entry {
  public:
    // Keeps a reference to the JSON value, not a copy, so the parsed document must outlive the
    // Entry. Refusing non-objects here lets the other methods look up keys without asking again.
    Entry(std::string file, std::string name, const json& value)
        : file_(std::move(file)), name_(std::move(name)), value_(value) {
        if (!value_.is_object()) Fail("must be an object");
    }

    // Builds messages such as `items.json: item 12: "name" is missing`. It does not return, so
    // callers go on as if the check had passed.
    [[noreturn]] void Fail(const std::string& why) const {
        throw ContentError(file_ + ": " + name_ + ": " + why);
    }

    const json& Member(const char* key) const {
        // Indexing a const JSON object with an absent key is undefined behaviour, so the presence
        // test must come first.
        if (!value_.contains(key)) Fail(std::string("\"") + key + "\" is missing");
        return value_[key];
    }
    bool Has(const char* key) const { return value_.contains(key); }

    int Int(const char* key, int min, int max) const {
        const json& v = Member(key);
        // Compares as 64-bit before narrowing: 4294967297 would turn into 1 as an int and slip
        // into the range. A number written as 3.0 is a float to the JSON library and is refused.
        if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > max)
            Fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max));
        return v.get<int>();
    }

    std::string Text(const char* key, bool allowEmpty = false) const {
        const json& v = Member(key);
        if (!v.is_string() || (!allowEmpty && v.get_ref<const std::string&>().empty()))
            Fail(std::string("\"") + key + "\" must be a text");
        return v.get<std::string>();
    }

    // Checks the kind of the elements but not their range. The callers look each number up in the
    // pack instead.
    std::vector<int> Ints(const char* key) const {
        const json& v = Member(key);
        if (!v.is_array()) Fail(std::string("\"") + key + "\" must be a list of numbers");
        std::vector<int> out;
        for (const auto& item : v) {
            if (!item.is_number_integer())
                Fail(std::string("\"") + key + "\" must be a list of numbers");
            out.push_back(item.get<int>());
        }
        return out;
    }

    std::vector<std::string> Texts(const char* key) const {
        const json& v = Member(key);
        if (!v.is_array()) Fail(std::string("\"") + key + "\" must be a list of texts");
        std::vector<std::string> out;
        for (const auto& item : v) {
            if (!item.is_string()) Fail(std::string("\"") + key + "\" must be a list of texts");
            out.push_back(item.get<std::string>());
        }
        return out;
    }

    int64_t Time(const char* key) const {
        auto parsed = kst::Parse(Text(key));
        if (!parsed) Fail(std::string("\"") + key + "\" must be a time yyyy-MM-ddTHH:mm:ss");
        return *parsed;
    }

    const json& value() const { return value_; }

  private:
    std::string file_;
    std::string name_;
    const json& value_;
};

// Reads by names relative to the pack folder, and its errors give the name without the folder.
class PackReader {
  public:
    explicit PackReader(std::string folder) : folder_(std::move(folder)) {}

    json Read(const std::string& name) const {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        if (!in) throw ContentError(name + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // Rethrows syntax errors as ContentError, so they carry the file name like the other
        // complaints about a pack.
        try {
            return json::parse(text.str());
        } catch (const json::parse_error& error) {
            throw ContentError(name + ": is not valid JSON: " + error.what());
        }
    }

    json ReadList(const std::string& name) const {
        json list = Read(name);
        if (!list.is_array()) throw ContentError(name + ": must be a list");
        return list;
    }

    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(folder_ + "/files/" + name, std::ios::binary);
        // Blames files.json because that is where the missing name was listed.
        if (!in) throw ContentError("files.json: \"" + name + "\" cannot be read from files/");
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

  private:
    std::string folder_;
};

std::string Named(const char* kind, int number) {
    return std::string(kind) + " " + std::to_string(number);
}

void ReadPackInfo(const PackReader& reader, Pack& pack) {
    json root = reader.Read("pack.json");
    Entry entry("pack.json", "pack", root);
    pack.contentVersion = entry.Int("contentVersion", 1, 1000000);
    pack.appVersion = entry.Text("appVersion");
    // Exactly one dot is required: "1.0" passes, while "1" and "1.0.3" do not.
    if (std::count(pack.appVersion.begin(), pack.appVersion.end(), '.') != 1)
        entry.Fail("\"appVersion\" must have two parts, such as 1.0");
    Entry info("pack.json", "gameInfo", entry.Member("gameInfo"));
    // Copies the whole object, so members that are not checked here are kept in the pack as well.
    pack.gameInfo = info.value();
    if (pack.gameInfo.contains("gameVersion"))
        info.Fail("\"gameVersion\" is made from appVersion and contentVersion; leave it out");
    Entry expiry("pack.json", "mailExpiryDays", entry.Member("mailExpiryDays"));
    pack.mailExpiry.rankingDays = expiry.Int("ranking", 1, 365);
    pack.mailExpiry.dailyRewardDays = expiry.Int("dailyReward", 1, 365);
    pack.mailExpiry.adminDays = expiry.Int("admin", 1, 365);
}

void ReadFiles(const PackReader& reader, Pack& pack) {
    // The loop keeps the returned list alive until it ends, which the Entry objects need because
    // they refer into it.
    for (const auto& value : reader.ReadList("files.json")) {
        // Two Entry objects wrap the same value: the first serves until the number is known, the
        // second names that number in later complaints. The other list readers work the same way.
        Entry entry("files.json", "entry", value);
        File file;
        file.uploadNo = entry.Int("uploadNo", 1, 1000000);
        Entry named("files.json", Named("upload", file.uploadNo), value);
        const std::string name = named.Text("file");
        const bool plain =
            name.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") ==
            std::string::npos;
        // Without slashes or a leading dot the name cannot point outside files/, and ".." is
        // refused too. Text has already turned down an empty name, so there is a first character
        // to look at.
        if (!plain || name[0] == '.') named.Fail("\"file\" must be a plain file name in files/");
        file.bytes = reader.ReadBytes(name);
        // The ending decides the type and the bytes must agree with it. The comparison is
        // case-sensitive, so "a.PNG" is refused.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
            if (!IsPng(file.bytes)) named.Fail(name + " is not a PNG picture");
            file.contentType = "image/png";
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".zip") == 0) {
            if (!ZipEntryNames(file.bytes)) named.Fail(name + " is not a zip archive");
            file.contentType = "application/zip";
        } else {
            named.Fail("\"file\" must end in .png or .zip");
        }
        // The map keeps its first entry for a number and reports the second insertion as failed,
        // which is how duplicates are found here and in the other maps.
        if (!pack.files.emplace(file.uploadNo, std::move(file)).second)
            named.Fail("upload number is listed twice");
    }
}

// The stored type was set from a checked file in ReadFiles, so comparing it is enough to know what
// kind of file the upload is. ReadFiles must have run before.
void RequireFile(const Pack& pack, const Entry& entry, int uploadNo, const char* contentType) {
    auto found = pack.files.find(uploadNo);
    if (found == pack.files.end())
        entry.Fail("upload " + std::to_string(uploadNo) + " is not in files.json");
    if (found->second.contentType != contentType)
        entry.Fail("upload " + std::to_string(uploadNo) + " must be " + contentType);
}

void ReadItems(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("items.json")) {
        Entry first("items.json", "entry", value);
        Item item;
        item.itemNo = first.Int("itemNo", 1, 1000000);
        Entry entry("items.json", Named("item", item.itemNo), value);
        if (pack.FindItem(item.itemNo)) entry.Fail("item number is listed twice");
        item.type = entry.Int("type", 0, 8);
        item.name = entry.Text("name");
        item.amount = entry.Int("amount", -1, 100000000);
        item.uploadNo = entry.Int("uploadNo", 1, 1000000);
        item.downloadNo = entry.Int("downloadNo", 1, 1000000);
        item.explanation = entry.Text("explanation", true);
        RequireFile(pack, entry, item.uploadNo, "image/png");
        // Items of type 4 numbered above 10000 for download must bring an archive from this pack.
        // For the others downloadNo is checked for range alone.
        if (item.type == 4 && item.downloadNo > 10000) {
            RequireFile(pack, entry, item.downloadNo, "application/zip");
            // ReadFiles refused archives whose names could not be read and RequireFile confirmed
            // the type, so this result can be dereferenced.
            auto names = ZipEntryNames(pack.files.at(item.downloadNo).bytes);
            for (const auto& required : RequiredSkinEntries())
                if (std::find(names->begin(), names->end(), required) == names->end())
                    entry.Fail("skin archive " + std::to_string(item.downloadNo) + " lacks " +
                               required);
        }
        // These two members are read for type 7 alone and ignored elsewhere. validDays may be 0,
        // discount may not.
        if (item.type == 7) {
            item.discount = entry.Int("discount", 1, 10000000);
            item.validDays = entry.Int("validDays", 0, 3650);
        }
        pack.items.push_back(item);
    }
    // Runs after the loop because these numbers may stand anywhere in the list.
    for (int builtIn : {1, 3, 4, 8005, 8007})
        if (!pack.FindItem(builtIn))
            throw ContentError("items.json: built-in item " + std::to_string(builtIn) +
                               " is missing");
}

void RequireItem(const Pack& pack, const Entry& entry, int itemNo) {
    if (!pack.FindItem(itemNo))
        entry.Fail("item " + std::to_string(itemNo) + " is not in items.json");
}

void ReadPuzzles(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("puzzles.json")) {
        Entry first("puzzles.json", "entry", value);
        Puzzle puzzle;
        puzzle.puzzleNo = first.Int("puzzleNo", 1, 9998);
        Entry entry("puzzles.json", Named("puzzle", puzzle.puzzleNo), value);
        puzzle.type = entry.Int("type", 0, 2);
        // The text converters throw std::invalid_argument without knowing which puzzle they work
        // on, so the message is passed on with file and puzzle number.
        try {
            puzzle.map = MapText(entry.Texts("map"), puzzle.type);
            puzzle.goal = GoalText(puzzle.type, entry.Member("goal"));
        } catch (const std::invalid_argument& error) {
            entry.Fail(error.what());
        }
        if (!pack.puzzles.emplace(puzzle.puzzleNo, puzzle).second)
            entry.Fail("puzzle number is listed twice");
    }
}

std::map<char, std::string> ReadPalette(const Entry& entry, const json& value) {
    if (!value.is_object()) entry.Fail("\"palette\" must map characters to colours");
    std::map<char, std::string> palette;
    for (const auto& [key, colour] : value.items()) {
        // The size counts bytes, so a character that takes several bytes in UTF-8 is refused even
        // though it looks single. The dot cannot be given a colour.
        if (key.size() != 1 || key == "." || !colour.is_string())
            entry.Fail("\"palette\" must map single characters to \"#RRGGBB\"");
        palette[key[0]] = colour.get<std::string>();
    }
    return palette;
}

void ReadPlaces(const PackReader& reader, Pack& pack) {
    // Shared by all places, so a puzzle can be used once in the whole pack. Naming it twice within
    // one place fails as well.
    std::set<int> usedPuzzles;
    for (const auto& value : reader.ReadList("places.json")) {
        Entry first("places.json", "entry", value);
        Place place;
        place.placeNo = first.Int("placeNo", 1, 1000000);
        Entry entry("places.json", Named("place", place.placeNo), value);
        place.type = entry.Int("type", 0, 2);
        place.name = entry.Text("name");
        place.backgroundImg = entry.Int("backgroundImg", 0, 1000000);
        place.puzzles = entry.Ints("puzzles");
        if (place.puzzles.empty()) entry.Fail("a place needs at least one puzzle");
        for (int puzzleNo : place.puzzles) {
            if (!pack.puzzles.count(puzzleNo))
                entry.Fail("puzzle " + std::to_string(puzzleNo) + " is not in puzzles.json");
            if (!usedPuzzles.insert(puzzleNo).second)
                entry.Fail("puzzle " + std::to_string(puzzleNo) + " belongs to two places");
        }
        if (place.type == 1) {
            Entry picture("places.json", Named("place", place.placeNo) + " picture",
                          entry.Member("picture"));
            try {
                Picture built = BuildPicture(ReadPalette(picture, picture.Member("palette")),
                                             picture.Texts("rows"));
                // Blocks and puzzles must match in number: a picture of 12 blocks needs 12 puzzles
                // in its place.
                if (built.blocks != static_cast<int>(place.puzzles.size()))
                    picture.Fail("has " + std::to_string(built.blocks) + " blocks for " +
                                 std::to_string(place.puzzles.size()) + " puzzles");
                place.works = built.layout;
            } catch (const std::invalid_argument& error) {
                picture.Fail(error.what());
            }
        } else {
            // Places of other types bring their layout as ready text. It may be empty, but the
            // member must be present.
            place.works = entry.Text("works", true);
        }
        // 0 stands for no background, so there is no upload to look for.
        if (place.backgroundImg > 0) RequireFile(pack, entry, place.backgroundImg, "image/png");
        if (!pack.places.emplace(place.placeNo, place).second)
            entry.Fail("place number is listed twice");
    }
}

void ReadWorks(const PackReader& reader, Pack& pack) {
    // Stores the list as raw JSON. The loop checks three members of each work, and whatever else a
    // work holds is kept unchecked.
    pack.works = reader.ReadList("works.json");
    for (const auto& value : pack.works) {
        Entry entry("works.json", "work", value);
        const std::string id = entry.Text("qx_work_id");
        Entry named("works.json", "work " + id, value);
        const int placeNo = named.Int("qx_place_no", 1, 1000000);
        if (!pack.places.count(placeNo))
            named.Fail("place " + std::to_string(placeNo) + " is not in places.json");
        RequireFile(pack, named, named.Int("qx_img", 1, 1000000), "image/png");
    }
}

void ReadSchedules(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("schedules.json")) {
        Entry first("schedules.json", "entry", value);
        Schedule schedule;
        schedule.scheduleNo = first.Int("scheduleNo", 1, 1000000);
        Entry entry("schedules.json", Named("schedule", schedule.scheduleNo), value);
        // The client reads picture layouts in the new form only for schedules above 2.
        if (schedule.scheduleNo <= 2) entry.Fail("schedule numbers start at 3");
        if (pack.FindSchedule(schedule.scheduleNo)) entry.Fail("schedule number is listed twice");
        schedule.startsAt = entry.Time("start");
        // Called for its check alone: it throws if the text is not a valid time, because the pack
        // stores the end as the text itself.
        entry.Time("end");
        schedule.endDate = entry.Text("end");
        schedule.places = entry.Ints("places");
        if (schedule.places.empty()) entry.Fail("a schedule needs at least one place");
        for (int placeNo : schedule.places)
            if (!pack.places.count(placeNo))
                entry.Fail("place " + std::to_string(placeNo) + " is not in places.json");
        pack.schedules.push_back(schedule);
    }
    if (pack.schedules.empty()) throw ContentError("schedules.json: needs at least one schedule");
    // Entries may come in any order in the file; afterwards the earliest start is first. Schedules
    // with equal starts keep their file order.
    std::stable_sort(pack.schedules.begin(), pack.schedules.end(),
                     [](const Schedule& a, const Schedule& b) { return a.startsAt < b.startsAt; });
}

void ReadDailyRewards(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("daily-rewards.json")) {
        Entry first("daily-rewards.json", "entry", value);
        DailyReward reward;
        reward.day = first.Int("day", 1, 7);
        Entry entry("daily-rewards.json", Named("day", reward.day), value);
        reward.itemNo = entry.Int("itemNo", 1, 1000000);
        reward.count = entry.Int("count", 1, 1000000);
        RequireItem(pack, entry, reward.itemNo);
        if (!pack.dailyRewards.emplace(reward.day, reward).second)
            entry.Fail("day is listed twice");
    }
    // Days lie between 1 and 7 and repeats were refused, so a size of 7 proves that no day is
    // missing.
    if (pack.dailyRewards.size() != 7)
        throw ContentError("daily-rewards.json: needs one reward for each day 1 to 7");
}

void ReadRankRewards(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("rank-rewards.json")) {
        Entry first("rank-rewards.json", "entry", value);
        const int from = first.Int("fromRank", 1, 100);
        Entry entry("rank-rewards.json", Named("ranks from", from), value);
        // The lower bound is the first rank, so a range cannot run backwards; one rank alone is
        // written with both numbers equal.
        const int to = entry.Int("toRank", from, 100);
        const int itemNo = entry.Int("itemNo", 1, 1000000);
        const int count = entry.Int("count", 1, 1000000);
        RequireItem(pack, entry, itemNo);
        // Spreads a range into one reward per rank: 4 to 10 adds seven entries with the same item
        // and count.
        for (int rank = from; rank <= to; ++rank) pack.rankRewards.push_back({rank, itemNo, count});
    }
    // Ranges may overlap, so a rank can have several rewards. The stable sort puts them side by
    // side in file order.
    std::stable_sort(pack.rankRewards.begin(), pack.rankRewards.end(),
                     [](const RankReward& a, const RankReward& b) { return a.rank < b.rank; });
}

void ReadAdverts(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("adverts.json")) {
        Entry first("adverts.json", "entry", value);
        Advert advert;
        advert.advNo = first.Int("advNo", 6, 70);
        Entry entry("adverts.json", Named("advert", advert.advNo), value);
        advert.type = entry.Text("type");
        advert.url = entry.Text("url");
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. It wants lower case.
        if (advert.url.rfind("https://", 0) != 0) entry.Fail("\"url\" must be an https address");
        pack.adverts.push_back(advert);
    }
    if (pack.adverts.empty()) throw ContentError("adverts.json: needs at least one advert");
}

// The missions the page and the game carry out (types 0 to 3) and the free rank
// tickets (type 6), each at most once.
void ReadMissions(const PackReader& reader, Pack& pack) {
    for (const auto& value : reader.ReadList("missions.json")) {
        Entry first("missions.json", "entry", value);
        Mission mission;
        mission.type = first.Int("type", 0, 6);
        Entry entry("missions.json", Named("mission type", mission.type), value);
        // The range check above lets 0 to 6 through, so this line is what refuses 4 and 5.
        if (mission.type > 3 && mission.type != 6) entry.Fail("type must be 0 to 3 or 6");
        for (const auto& other : pack.missions)
            if (other.type == mission.type) entry.Fail("type is listed twice");
        mission.title = entry.Text("title");
        mission.explanation = entry.Text("explanation");
        mission.itemNo = entry.Int("itemNo", 1, 1000000);
        mission.count = entry.Int("count", 1, 1000000);
        mission.button = entry.Text("button");
        RequireItem(pack, entry, mission.itemNo);
        pack.missions.push_back(mission);
    }
}

}  // namespace

// The order matters. Items, places and works look up uploads, so files come before them. Places
// need puzzles, works and schedules need places, and daily rewards, rank rewards and missions need
// items. A reader moved ahead of what it looks up would reject a correct pack.
Pack LoadPack(const std::string& folder) {
    PackReader reader(folder);
    Pack pack;
    ReadPackInfo(reader, pack);
    ReadFiles(reader, pack);
    ReadItems(reader, pack);
    ReadPuzzles(reader, pack);
    ReadPlaces(reader, pack);
    ReadWorks(reader, pack);
    ReadSchedules(reader, pack);
    ReadDailyRewards(reader, pack);
    ReadRankRewards(reader, pack);
    ReadAdverts(reader, pack);
    ReadMissions(reader, pack);
    return pack;
}

}  // namespace qxs::content

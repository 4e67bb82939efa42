/*
 * Carries out one maintenance command and turns its outcome into an exit code: 0 when done, 1 when
 * the work failed, 2 when the command line cannot be acted on. The two content commands run first
 * and need just a content folder, while the others share a Runtime, which opens the database and
 * loads the pack. Reports go to one stream and complaints to the other. Exceptions thrown while a
 * command works end up in a single handler, so the helpers return codes for expected mistakes and
 * let the rest fly.
 */
#include "app/Admin.h"

#include <charconv>
#include <filesystem>

#include "app/ServerApp.h"
#include "content/ContentLoader.h"
#include "game/KoreanTime.h"
#include "http/Input.h"

namespace qxs::app {
namespace {

namespace fs = std::filesystem;

// "--name value" pairs and flags after the command word.
class Arguments {
  public:
    // Keeps its own copy of the words, so it does not depend on the caller's list. "admin" and the
    // command name stay in it and are simply not matched by the option names.
    explicit Arguments(const std::vector<std::string>& words) : words_(words) {}

    bool Flag(const std::string& name) const {
        for (const auto& word : words_)
            if (word == name) return true;
        return false;
    }
    // The first match wins. The loop stops one word early, so a name at the very end of the line
    // counts as having no value.
    std::optional<std::string> Value(const std::string& name) const {
        for (size_t i = 0; i + 1 < words_.size(); ++i)
            if (words_[i] == name) return words_[i + 1];
        return std::nullopt;
    }
    // Missing and malformed numbers both give none. For "12x" the parse yields 12 but stops before
    // the x, and the comparison with the end of the text refuses it.
    std::optional<int> Int(const std::string& name) const {
        auto text = Value(name);
        if (!text) return std::nullopt;
        int value = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
        return value;
    }

  private:
    std::vector<std::string> words_;
};

// Checks the mail itself before looking at the recipient, so nothing is sent unless item, count,
// title and days all pass.
int SendMail(Runtime& rt, const Arguments& args, std::ostream& out, std::ostream& err) {
    auto item = args.Int("--item");
    auto count = args.Int("--count");
    auto title = args.Value("--title");
    const int days = args.Int("--days").value_or(rt.pack.mailExpiry.adminDays);
    if (!item || !count || !title || *count < 1 || days < 1 || title->empty()) {
        err << "send-mail needs --item N --count N (1 or more) --title TEXT\n";
        return 2;
    }
    if (!rt.pack.FindItem(*item)) {
        err << "item " << *item << " is not in the catalogue\n";
        return 2;
    }
    const int64_t now = rt.clock->Now();
    // The last field is an absolute expiry time: with --days 7 it lies seven days' worth of
    // seconds after now.
    store::NewMail mail{*item, *count, *title, now + days * kst::kDaySeconds};
    if (args.Flag("--all")) {
        out << "sent to " << rt.storage->SendMailToAll(mail, now) << " users\n";
        return 0;
    }
    auto user = args.Value("--user");
    if (!user || !http::IsValidUserId(*user)) {
        err << "send-mail needs --user ID or --all\n";
        return 2;
    }
    auto userId = rt.storage->ResolveUser(*user);
    if (!userId) {
        err << "unknown user " << *user << "\n";
        return 1;
    }
    rt.storage->SendMail(*userId, mail, now);
    out << "sent to " << *userId << "\n";
    return 0;
}

int ShowUser(Runtime& rt, const std::vector<std::string>& words, std::ostream& out,
             std::ostream& err) {
    if (words.size() < 3) {
        err << "show-user needs an id\n";
        return 2;
    }
    auto userId = rt.storage->ResolveUser(words[2]);
    if (!userId) {
        err << "unknown user " << words[2] << "\n";
        return 1;
    }
    out << rt.services->UserDownload(*userId).dump(2) << "\n";
    return 0;
}

// Copies the checked pack beside the target, then swaps the folders, so the server never
// starts on a half-copied pack.
int ImportContent(const Options& options, const std::string& source, std::ostream& out) {
    // LoadPack throws on a broken pack, and at this point no folder has been touched, so the
    // installed content stays as it was.
    content::Pack pack = content::LoadPack(source);
    const fs::path target = fs::absolute(options.content);
    const fs::path staged = target.string() + ".importing";
    const fs::path previous = target.string() + ".previous";
    // Leftovers of an interrupted import would make the copy fail on files that already exist.
    fs::remove_all(staged);
    fs::copy(source, staged, fs::copy_options::recursive);
    // A rename cannot replace a folder that has files in it, so the older backup goes first. One
    // earlier pack is kept.
    fs::remove_all(previous);
    // On a first install there is no target to set aside.
    if (fs::exists(target)) fs::rename(target, previous);
    fs::rename(staged, target);
    out << "installed content version " << pack.contentVersion << " in " << target.string()
        << "; restart the server to serve it\n";
    return 0;
}

}  // namespace

int RunAdmin(const Options& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& words = options.admin;  // "admin", command, ...
    // Relies on ParseOptions, which refuses "admin" without a command, so a second word exists.
    const std::string& command = words[1];
    try {
        if (command == "check-content") {
            auto pack = content::LoadPack(words.size() > 2 ? words[2] : options.content);
            out << "content version " << pack.contentVersion
                << " is sound: " << pack.schedules.size() << " schedules, " << pack.places.size()
                << " places, " << pack.puzzles.size() << " puzzles, " << pack.items.size()
                << " items\n";
            return 0;
        }
        if (command == "import-content") {
            if (words.size() < 3) {
                err << "import-content needs a folder\n";
                return 2;
            }
            return ImportContent(options, words[2], out);
        }
        // Built after the content commands, so a pack can be checked or installed without opening
        // the database.
        Runtime rt(options);
        if (command == "send-mail") return SendMail(rt, Arguments(words), out, err);
        if (command == "show-user") return ShowUser(rt, words, out, err);
        if (command == "close-week") {
            rt.services->CloseRankWeekNow();
            out << "the ranking week is closed and its rewards are sent\n";
            return 0;
        }
        err << "unknown admin command " << command << "\n";
        return 2;
    } catch (const std::exception& error) {
        err << "qx-server admin: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace qxs::app

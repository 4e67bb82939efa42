/*
 * Turns the command line into one of three runs: help, an admin command or the server. Bad options
 * and failures caught from the server end with exit code 2 and a message on stderr.
 */
#include <iostream>

#include "app/Admin.h"
#include "app/Options.h"
#include "app/ServerApp.h"
#include "content/ContentPack.h"
#include "store/Database.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = qxs::app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "qx-server: " << error << "\n\n" << qxs::app::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << qxs::app::UsageText();
        return 0;
    }
    if (!options->admin.empty()) return qxs::app::RunAdmin(*options, std::cout, std::cerr);
    try {
        return qxs::app::RunServer(*options);
    } catch (const qxs::content::ContentError& broken) {
        // Handlers are tried in order, so the specific error stands before std::exception.
        std::cerr << "qx-server: the content pack in " << options->content
                  << " is broken: " << broken.what() << "\n";
    } catch (const std::exception& failure) {
        std::cerr << "qx-server: " << failure.what() << "\n";
    }
    // Reached only after one of the handlers above has printed its message.
    return 2;
}

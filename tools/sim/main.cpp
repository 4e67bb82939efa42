// qx-sim: runs scripted games through the play rules.
//   qx-sim replay [script.json | -]    (standard input when no file is named)
#include <fstream>
#include <iostream>
#include <string>

#include "Replay.h"

namespace {

int Usage() {
    std::cerr << "usage: qx-sim replay [script.json | -]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) != "replay") return Usage();
    const std::string path = argc == 3 ? argv[2] : "-";

    nlohmann::json script;
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::cerr << "qx-sim: cannot open " << path << "\n";
            return 2;
        }
    }
    std::istream& in = path == "-" ? std::cin : file;
    script = nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
    if (script.is_discarded()) {
        std::cerr << "qx-sim: the script is not valid JSON\n";
        return 2;
    }
    std::string error;
    if (!qx::sim::Replay(script, std::cout, error)) {
        std::cerr << "qx-sim: " << error << "\n";
        return 2;
    }
    return 0;
}

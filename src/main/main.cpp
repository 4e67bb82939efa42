/*
 * Turns the command line into options and the exit code: 2 with the usage on standard error for
 * bad arguments, 0 after help, otherwise what RunClient returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "main/ClientOptions.h"
#include "main/ClientShell.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = qx::ClientOptions::Parse(args, &error);
    if (!options) {
        std::cerr << error << "\n" << qx::ClientOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << qx::ClientOptions::Usage();
        return 0;
    }
    return qx::RunClient(*options, argc > 0 ? argv[0] : nullptr);
}

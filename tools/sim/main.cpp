// qx-sim: runs games and generator queries through the real play rules.
// See Commands.h for the command line.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    return qx::sim::RunCommand(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                               std::cerr);
}

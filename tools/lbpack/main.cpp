/*
 * Passes the command line to LbPack::Run and exits with its status.
 */
#include "tools/lbpack/LbPack.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return bd::LbPack::Run(args, std::cout, std::cerr);
}

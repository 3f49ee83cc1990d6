#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace bd {

// The level packer: plain level XML to a .lb blob and back.
//   lbpack pack IN.xml OUT.lb     checks the source whole and writes the blob
//   lbpack unpack IN.lb OUT.xml   checks the blob whole and writes its record as XML
// Exit status 0 on success, 2 on misuse (with the usage line), 1 on a bad or unreadable file
// (with the reason on `err`). The scramble key and LB_VERSION come from the assets.
class LbPack final {
public:
    LbPack() = delete;

    static constexpr const char* kUsage = "usage: lbpack pack IN.xml OUT.lb | lbpack unpack IN.lb OUT.xml";

    // Runs one command; `args` leaves out the program name.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace bd

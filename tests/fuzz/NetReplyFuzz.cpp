// libFuzzer target: arbitrary bytes through the receive entry of the game-server replies, as the
// transport would deliver them. The input is cut into reads of 1 to 2048 bytes: each read starts with
// two bytes giving its length (1 + the big-endian value modulo 2048), then that many bytes (fewer at
// the end). The game is a bare headless one over a temporary data root; the receive state and the
// state of the network game are reset between inputs. Any reply must be read or dropped, never crash.
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "net/CommandProcessor.h"
#include "net/NetCaps.h"
#include "tests/support/NetReset.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace {

std::string& DataRoot() {
    static std::string folder;
    return folder;
}

// A bare game: settings in memory, a data root of its own, removed at the end of the run.
void PrepareOnce() {
    static const bool ready = [] {
        DataRoot() = (std::filesystem::temp_directory_path() / "bd_fuzz_net_XXXXXX").string();
        if (!mkdtemp(DataRoot().data())) std::abort();
        bd::Files::SetDataRoot(DataRoot());
        bd::Prefs::OpenMemory();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataRoot(), ec);
        });
        return true;
    }();
    (void)ready;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareOnce();
    bd::test::ResetNetworkGame();
    size_t pos = 0;
    while (size - pos >= 3) {
        const size_t wanted = 1 + ((size_t(data[pos]) << 8) | data[pos + 1]) % bd::NetCaps::READ_BUFFER_SIZE;
        pos += 2;
        const size_t length = std::min(wanted, size - pos);
        bd::CommandProcessor::Receive(std::span<const uint8_t>(data + pos, length));
        pos += length;
    }
    bd::test::ResetNetworkGame();
    return 0;
}

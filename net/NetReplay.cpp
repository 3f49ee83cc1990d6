/*
 * Turns a hex text into a list of byte reads and feeds them to CommandProcessor by frame number.
 * Load reads the file and passes its text to Parse; Install keeps the result in a static list,
 * from which DeliverFrame picks by index. Both size limits come from NetCaps.
 */
#include "net/NetReplay.h"

#include "net/CommandProcessor.h"
#include "net/NetCaps.h"

#include <fstream>

namespace bd {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Collects into a local list and moves it to `reads` at the end, so a bad line leaves the caller's
// list as it was. Line numbers count from 1 and include blank and comment lines.
bool NetReplay::Parse(std::string_view text, Reads& reads, std::string& error) {
    Reads out;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<uint8_t> read;
        // The first digit of a pair waits here, -1 meaning none. For "0A f f" the pairs give 10
        // and 255: blanks may even split a pair, but a pair cannot run over a line end.
        int high = -1;
        for (char c : line) {
            if (c == ' ' || c == '\t' || c == '\r') continue;
            const int digit = HexDigit(c);
            if (digit < 0) {
                error = "line " + std::to_string(lineNumber) + ": not hex";
                return false;
            }
            if (high < 0) {
                high = digit;
                continue;
            }
            read.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
            // Tested after the push, so a read of exactly 2048 bytes passes and the 2049th byte
            // refuses the text.
            if (read.size() > NetCaps::READ_BUFFER_SIZE) {
                error = "line " + std::to_string(lineNumber) + ": a read above " +
                        std::to_string(NetCaps::READ_BUFFER_SIZE) + " bytes";
                return false;
            }
        }
        if (high >= 0) {
            error = "line " + std::to_string(lineNumber) + ": an odd number of hex digits";
            return false;
        }
        // A line without bytes takes no frame, so read numbers follow the lines that hold data,
        // not the file's line numbers.
        if (!read.empty()) out.push_back(std::move(read));
    }
    reads = std::move(out);
    return true;
}

bool NetReplay::Load(const std::string& path, Reads& reads, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    // One byte more than the limit, so that a file that is too long can be told from one that just
    // fits.
    text.resize(NetCaps::MAX_REPLAY_FILE_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is normal here; bad()
    // reports a real read error alone.
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > NetCaps::MAX_REPLAY_FILE_BYTES) {
        error = path + ": above 1 MB";
        return false;
    }
    if (!Parse(text, reads, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void NetReplay::Install(Reads reads) {
    reads_ = std::move(reads);
}

void NetReplay::DeliverFrame(int frame) {
    // The sign is tested before the cast, which would turn a negative frame into a huge index.
    if (frame < 0 || static_cast<size_t>(frame) >= reads_.size()) return;
    CommandProcessor::Receive(reads_[static_cast<size_t>(frame)]);
}

} // namespace bd

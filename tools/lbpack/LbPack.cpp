/*
 * Turns level XML into an encoded blob and back, one file per run. Run picks the direction; Pack
 * and Unpack each read the whole input into memory, parse it, check it and write the output as
 * their last step, so input that is refused leaves the output path untouched. The helpers report
 * failure by throwing BadFile, which Run turns into one line on `err` and status 1.
 */
#include "tools/lbpack/LbPack.h"

#include "content/levels/SpecialLevelSource.h"
#include "engine/files/Files.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobSettings.h"
#include "level/LevelBlobValidator.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

namespace bd {

namespace {

namespace fs = std::filesystem;

// A bad input or output file: the message is the reason shown to the user.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size is compared with `maxBytes` before the file is opened, so an oversized input is never
// loaded. A file of exactly `maxBytes` passes.
std::string ReadFile(const std::string& path, size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw BadFile(path + ": no such file");
    const auto size = fs::file_size(path, ec);
    if (ec) throw BadFile(path + ": cannot read it");
    if (size > maxBytes)
        throw BadFile(path + ": " + std::to_string(size) + " bytes are more than " +
                      std::to_string(maxBytes));
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators work on the stream's buffer and leave its state flags alone, so what shows
    // here is a failed open.
    if (!in.good() && !in.eof()) throw BadFile(path + ": cannot read it");
    return data;
}

// Replaces the file atomically, so a failed run never leaves half a file behind.
void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    // A bare name such as "out.lb" has an empty parent path; making it absolute first gives Files
    // the working directory.
    const fs::path p = fs::absolute(path);
    if (!Files(p.parent_path()).WriteBytes(p.filename().string(), bytes))
        throw BadFile(path + ": cannot write it");
}

std::string Key() {
    std::string why;
    std::optional<std::string> key = LevelBlobSettings::ScrambleKey(&why);
    if (!key) throw BadFile(why);
    return *key;
}

void CheckWhole(const std::string& path, const LevelBlob& blob) {
    // Names of templates, textures and clips belong to the running game; the packer checks the rest.
    if (std::optional<std::string> fault =
            LevelBlobValidator::Validate(blob, LevelBlobCatalog::StructureOnly()))
        throw BadFile(path + ": " + *fault);
}

void Pack(const std::string& in, const std::string& out) {
    const std::string text = ReadFile(in, LevelBlobFormat::kMaxXmlBytes);
    if (SpecialLevelSource::IsSpecialXml(text))
        throw BadFile(in + ": a special level source is played as it is, not packed");
    std::string why;
    std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text, &why);
    if (!blob) throw BadFile(in + ": " + why);
    // A successful parse is not enough: an element reported as unread also stops the pack.
    if (std::optional<std::string> unread = LevelBlobFormat::FindUnreadElement(text, *blob))
        throw BadFile(in + ": " + *unread);
    // A version equal to VERSION() passes: with 7 there, 7 is packed and 8 is refused.
    if (blob->version > LevelBlobLoader::VERSION())
        throw BadFile(in + ": version " + std::to_string(blob->version) + " is above LB_VERSION " +
                      std::to_string(LevelBlobLoader::VERSION()));
    CheckWhole(in, *blob);
    WriteFile(out, LevelBlobFormat::Encode(*blob, Key()));
}

void Unpack(const std::string& in, const std::string& out) {
    const std::string data = ReadFile(in, LevelBlobFormat::kMaxBlobBytes);
    std::string why;
    // The span only borrows the bytes of `data`, which must outlive the call. Key() throws before
    // Decode runs if there is no key.
    std::unique_ptr<LevelBlob> blob = LevelBlobFormat::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()), Key(), &why);
    if (!blob) throw BadFile(in + ": " + why);
    CheckWhole(in, *blob);
    const std::string xml = LevelBlobFormat::ToXml(*blob);
    WriteFile(out, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
}

} // namespace

int LbPack::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        out << kUsage << "\n";
        return 0;
    }
    // Help counts only as the sole argument: "-h a b" lands here and returns 2.
    if (args.size() != 3 || (args[0] != "pack" && args[0] != "unpack")) {
        err << kUsage << "\n";
        return 2;
    }
    // Catching std::exception also covers standard library errors, such as a filesystem_error from
    // fs::absolute.
    try {
        if (args[0] == "pack")
            Pack(args[1], args[2]);
        else
            Unpack(args[1], args[2]);
        return 0;
    } catch (const std::exception& e) {
        err << "lbpack: " << e.what() << "\n";
        return 1;
    }
}

} // namespace bd

// libFuzzer target: arbitrary bytes as "GameParams.xml" (first byte even) or "LevelParams1.xml" (odd)
// of a temporary data root, through the game's two parameter readers. A damaged file must be refused
// with a warning, never crash; a record that is accepted must be written and read back unchanged.
#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "editor/GameEditor.h"
#include "engine/files/Files.h"
#include "foundation/XMLSerializator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "parameter files fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// Writes the accepted record where it came from and reads it back, twice: the reader takes it each
// time, and after the first pass (which may normalise line ends and blank texts) the text is fixed.
template <class T>
std::string WriteAndRead(const T& record, const std::string& file, std::optional<T> (*read)(), T& out) {
    const std::string text = bd::XMLSerializator::GetSerializer<T>().Write(record);
    if (!bd::Files::Data().WriteText(file, text)) Broken("cannot write", file);
    std::optional<T> again = read();
    if (!again) Broken("an accepted record is refused once written again", text);
    out = std::move(*again);
    return text;
}

template <class T> void RoundTrip(const T& record, const std::string& file, std::optional<T> (*read)()) {
    T once, twice;
    WriteAndRead(record, file, read, once);
    const std::string second = WriteAndRead(once, file, read, twice);
    const std::string third = bd::XMLSerializator::GetSerializer<T>().Write(twice);
    if (second != third) Broken("a record reads back different", second + "\n----\n" + third);
}

std::optional<bd::EditLevelParams> ReadLevelOne() {
    return bd::GameEditor::LoadLevelParams(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "bd_fuzz_params_XXXXXX").string();
        if (!mkdtemp(dir.data())) return false;
        bd::Files::SetDataRoot(dir);
        return bd::Files::Data().MakeFolder(bd::GameEditor::GAME_DESIGN_FOLDER);
    }();
    if (!ready) Broken("setup", "no temporary data root");
    if (size < 1) return 0;
    const bool game = data[0] % 2 == 0;
    const std::string file = game ? bd::GameEditor::GameParamsFile() : bd::GameEditor::LevelParamsFile(1);
    if (!bd::Files::Data().WriteBytes(file, std::span<const uint8_t>(data + 1, size - 1)))
        Broken("cannot write", file);
    if (game) {
        if (std::optional<bd::EditGameParams> record = bd::GameEditor::GetEditGameParams())
            RoundTrip(*record, file, &bd::GameEditor::GetEditGameParams);
    } else if (std::optional<bd::EditLevelParams> record = ReadLevelOne()) {
        RoundTrip(*record, file, &ReadLevelOne);
    }
    return 0;
}

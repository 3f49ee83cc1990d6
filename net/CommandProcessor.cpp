#include "net/CommandProcessor.h"

#include "engine/files/Files.h"

namespace bd {

bool CommandProcessor::InitPath() {
    const Files data = Files::Data();
    bool ok = true;
    for (const char* folder : {"ExtLevels", "ExtLevels/NetImages", "GameDesign"})
        ok = data.MakeFolder(folder) && ok;
    return ok;
}

} // namespace bd

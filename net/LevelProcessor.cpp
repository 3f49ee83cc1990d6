#include "net/LevelProcessor.h"

#include "editor/GameEditor.h"

namespace bd {

std::string LevelProcessor::imagePathTemplate() {
    return GameEditor::rootFolder() + "/ExtLevels/NetImages/level{0}.jpg";
}

} // namespace bd

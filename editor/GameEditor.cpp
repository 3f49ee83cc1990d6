#include "editor/GameEditor.h"

#include "engine/files/Files.h"

namespace bd {

std::string GameEditor::rootFolder() {
    return Files::DataRoot();
}

} // namespace bd

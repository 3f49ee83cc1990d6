#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// Settings of the debug keys as a scene carries them; nothing reads them back.
class DebugKeys final : public Component {
    BD_TYPE(DebugKeys, Component)

public:
    int random_count = 3;
    float random_time_pause = 0;
    std::string helpText;
    bool show_help = false;
    bool is_train_manager_presented = false;
};

} // namespace bd

#pragma once

namespace bd {

// The windows of a level's end: win, lose and the two-player end and statistics windows.
class ResultTemplates final {
public:
    ResultTemplates() = delete;

    // Registers the templates; a second call is harmless.
    static void Register();
};

} // namespace bd

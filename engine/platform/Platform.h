#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bd {

// The kind of device the game runs on.
enum class PlatformId { Linux, Windows, MacOS, Android, IOS, WindowsEditor };

// Facts about the build itself.
struct BuildFlags {
    bool debugBuild = false; // a development build (assertions on): debug log lines are written
    bool editor = false;     // running inside the development editor
};

// Platform facts the game asks about. Each is detected once and can be set by tests. Main thread.
class Platform final {
public:
    static constexpr int kQualityLevels = 2; // 0 low, 1 high

    static PlatformId Id();
    static void SetId(PlatformId id);
    static const char* IdName(PlatformId id);

    // The device's language as an English name ("English", "Russian", "German", "ChineseSimplified",
    // ... or "Unknown"), from the locale of the environment unless set.
    static std::string SystemLanguage();
    // Sets the answer of SystemLanguage; none goes back to the locale.
    static void SetSystemLanguage(std::optional<std::string> language);
    // The language named by a locale such as "ru_RU.UTF-8", "pt-BR" or "zh_TW"; "C" and "POSIX" are English.
    static std::string LanguageFromLocale(std::string_view locale);
    // The locale that decides the language of messages: LANGUAGE's first entry (unless the locale is C),
    // else LC_ALL, LC_MESSAGES, LANG; "C" when none is set.
    static std::string EnvironmentLocale();

    // The graphics quality level, 0 to kQualityLevels - 1 (1 at start); out-of-range values are clamped.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    static const BuildFlags& Build();
    static void SetBuild(const BuildFlags& flags);

    // Forgets everything set, back to the detected values.
    static void Reset();
};

} // namespace bd

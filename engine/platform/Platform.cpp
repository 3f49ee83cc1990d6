/*
 * Answers which platform, language, quality level and build flags the program runs with. Defaults
 * are worked out on first use and kept in one State, which the setters overwrite and Reset
 * rebuilds. The language is the override if one was set, else a locale taken from the environment
 * and mapped to a language name.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace bd {

namespace {

// Settled at compile time; a target that matches none of the tests counts as Linux.
constexpr PlatformId DetectedId() {
#if defined(__ANDROID__)
    return PlatformId::Android;
#elif defined(__APPLE__)
    return PlatformId::MacOS;
#elif defined(_WIN32)
    return PlatformId::Windows;
#else
    return PlatformId::Linux;
#endif
}

BuildFlags DetectedBuild() {
    BuildFlags f;
#ifndef NDEBUG
    f.debugBuild = true;
#endif
    return f;
}

struct State {
    PlatformId id = DetectedId();
    std::optional<std::string> language;
    // Starts at the highest level, as levels run from 0 to kQualityLevels - 1.
    int quality = Platform::kQualityLevels - 1;
    BuildFlags build = DetectedBuild();
};

State& S() {
    static State s;
    return s;
}

struct LangName {
    const char* code;
    const char* name;
};

// ISO 639 codes (with the old and regional variants) to the names the game's language table uses.
constexpr LangName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},         {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The last test is a prefix match, so "C.UTF-8" counts too when the codeset has not been cut off.
bool IsCLocale(std::string_view l) {
    return l.empty() || l == "C" || l == "POSIX" || l.rfind("C.", 0) == 0;
}

// A variable that is set but empty counts as unset, so the search moves on to the next one.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && v[0] ? v : nullptr;
}

} // namespace

PlatformId Platform::Id() {
    return S().id;
}

void Platform::SetId(PlatformId id) {
    S().id = id;
}

const char* Platform::IdName(PlatformId id) {
    switch (id) {
    case PlatformId::Linux:
        return "Linux";
    case PlatformId::Windows:
        return "Windows";
    case PlatformId::MacOS:
        return "MacOS";
    case PlatformId::Android:
        return "Android";
    case PlatformId::IOS:
        return "IOS";
    case PlatformId::WindowsEditor:
        return "WindowsEditor";
    }
    // Reached only by a value outside the enum's named cases.
    return "Linux";
}

std::string Platform::SystemLanguage() {
    if (S().language) return *S().language;
    return LanguageFromLocale(EnvironmentLocale());
}

// Passing nullopt drops the override, and SystemLanguage reads the environment again.
void Platform::SetSystemLanguage(std::optional<std::string> language) {
    S().language = std::move(language);
}

// "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "br", which gives "Portuguese". With
// no separator the whole base is the language and the rest is empty.
std::string Platform::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or with '-' as in BCP 47 tags.
    size_t cut = locale.find_first_of(".@");
    std::string_view base = locale.substr(0, cut);
    // An empty or C locale names no language, so it gives "English" and not "Unknown".
    if (IsCLocale(base)) return "English";
    size_t sep = base.find_first_of("_-");
    std::string lang = Lower(base.substr(0, sep));
    std::string rest = sep == std::string_view::npos ? std::string() : Lower(base.substr(sep + 1));
    if (lang == "zh") {
        // Chinese is split by region or script: "zh_TW" and "zh-Hant-HK" are traditional, while
        // "zh" alone or "zh_CN" is simplified. The prefix test lets a region follow "hant".
        bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LangName& l : kLanguages)
        if (lang == l.code) return l.name;
    return "Unknown";
}

// The first variable with a value wins, in the order LC_ALL, LC_MESSAGES, LANG; with none set the
// result is "C".
std::string Platform::EnvironmentLocale() {
    const char* locale = Env("LC_ALL");
    if (!locale) locale = Env("LC_MESSAGES");
    if (!locale) locale = Env("LANG");
    std::string_view l = locale ? locale : "C";
    // LANGUAGE is a colon-separated list that overrides the locale unless that is a C locale.
    // "de:fr" gives "de"; an empty first entry keeps the locale.
    if (const char* list = Env("LANGUAGE"); list && !IsCLocale(l)) {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        if (!first.empty()) return std::string(first);
    }
    return std::string(l);
}

int Platform::QualityLevel() {
    return S().quality;
}

void Platform::SetQualityLevel(int level) {
    // Out-of-range levels go to the nearest end, so -3 becomes 0.
    S().quality = std::clamp(level, 0, kQualityLevels - 1);
}

// The reference is to the shared state, so a later SetBuild or Reset shows through it.
const BuildFlags& Platform::Build() {
    return S().build;
}

void Platform::SetBuild(const BuildFlags& flags) {
    S().build = flags;
}

void Platform::Reset() {
    // Detection runs again here, and the language override is lost with the rest.
    S() = State{};
}

} // namespace bd

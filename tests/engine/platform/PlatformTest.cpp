/*
 * Checks how the platform layer derives a language name from locale strings and environment
 * variables, and how quality level, platform id and build flags are detected or overridden.
 * LocaleEnv gives a test an environment without locale variables and restores the old one at the
 * end. The overrides are static, so the fixture's Platform::Reset keeps them from reaching the
 * next test.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace bd;

namespace {

// Sets locale variables for one test and puts the old ones back.
class LocaleEnv {
public:
    LocaleEnv() {
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            // The value is copied before the variable is unset, since getenv's pointer need not
            // stay valid afterwards. A variable that was missing is kept apart from one set to an
            // empty string, so both come back as they were.
            old_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
    }
    ~LocaleEnv() {
        for (auto& [n, v] : old_) {
            if (v)
                setenv(n, v->c_str(), 1);
            else
                unsetenv(n);
        }
    }
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The names can be kept as plain pointers because they refer to the string literals in kNames.
    std::vector<std::pair<const char*, std::optional<std::string>>> old_;
};

class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::Reset(); }
};

} // namespace

TEST(PlatformLanguage, LocalesNameTheirLanguageInEnglish) {
    // The rows fix the rules: letter case does not matter, "_" and "-" both separate, and an
    // encoding or an "@" suffix has no effect. Chinese is told apart by region or script. An empty
    // locale counts as English, while an unlisted language gives "Unknown".
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"en_US.UTF-8", "English"},
        {"de_DE@euro", "German"},
        {"pt-BR", "Portuguese"},
        {"uk_UA.KOI8-U", "Ukrainian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"sr_RS@latin", "SerboCroatian"},
        {"he_IL", "Hebrew"},
        {"FR_fr", "French"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"tlh_KL", "Unknown"},
        {"x", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(PlatformTest, LanguageComesFromTheMessagesLocale) {
    LocaleEnv env;
    // Holds because LocaleEnv has just removed all four variables.
    EXPECT_EQ(Platform::EnvironmentLocale(), "C");
    env.Set("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "Russian");
    // Weaker variables stay set while a stronger one is added, so each step proves precedence:
    // LANG, then LC_MESSAGES, LC_ALL and LANGUAGE.
    env.Set("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "German");
    env.Set("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "French");
    // LANGUAGE holds a list separated by colons, and its first entry decides here.
    env.Set("LANGUAGE", "es:en");
    EXPECT_EQ(Platform::SystemLanguage(), "Spanish");
    // LANGUAGE does not count under the C locale.
    env.Set("LC_ALL", "C");
    EXPECT_EQ(Platform::SystemLanguage(), "English");
}

TEST_F(PlatformTest, SetLanguageOverridesTheLocaleUntilCleared) {
    LocaleEnv env;
    // An English locale, so "Russian" below can only come from the override.
    env.Set("LANG", "en_GB.UTF-8");
    Platform::SetSystemLanguage("Russian");
    EXPECT_EQ(Platform::SystemLanguage(), "Russian");
    Platform::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(Platform::SystemLanguage(), "English");
}

TEST_F(PlatformTest, QualityLevelStartsHighAndIsClamped) {
    EXPECT_EQ(Platform::QualityLevel(), 1);
    Platform::SetQualityLevel(0);
    EXPECT_EQ(Platform::QualityLevel(), 0);
    // The level is held within 0 to 1, so 7 becomes 1 and -3 becomes 0.
    Platform::SetQualityLevel(7);
    EXPECT_EQ(Platform::QualityLevel(), 1);
    Platform::SetQualityLevel(-3);
    EXPECT_EQ(Platform::QualityLevel(), 0);
}

TEST_F(PlatformTest, IdAndBuildFlagsAreDetectedAndInjectable) {
    // Expects the test to run on Linux, and the debug flag to follow the NDEBUG setting of this
    // build.
    EXPECT_EQ(Platform::Id(), PlatformId::Linux);
#ifdef NDEBUG
    EXPECT_FALSE(Platform::Build().debugBuild);
#else
    EXPECT_TRUE(Platform::Build().debugBuild);
#endif
    EXPECT_FALSE(Platform::Build().editor);
    Platform::SetId(PlatformId::Android);
    Platform::SetBuild({true, true});
    EXPECT_EQ(Platform::Id(), PlatformId::Android);
    EXPECT_STREQ(Platform::IdName(Platform::Id()), "Android");
    EXPECT_TRUE(Platform::Build().editor);
    // Drops the injected values, so the detected platform shows again.
    Platform::Reset();
    EXPECT_EQ(Platform::Id(), PlatformId::Linux);
}

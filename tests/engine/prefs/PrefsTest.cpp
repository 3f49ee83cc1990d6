/*
 * Checks the Prefs calls against backends held in memory, so a test can look at what was committed
 * without a file. Values set through Prefs stay pending until Save or Close hands them to the
 * backend's Commit. Prefs is shared static state: the fixture opens a new store before a test and
 * replaces it afterwards, while the plain tests open or close the store themselves. LogCapture is
 * created just before the calls whose warnings matter.
 */
#include "engine/prefs/Prefs.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace bd;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<MemoryPrefsBackend>();
        // Prefs takes ownership on the next line, so the plain pointer is taken first; it is
        // usable only while Prefs keeps this backend.
        backend = b.get();
        Prefs::Open(std::move(b));
    }
    void TearDown() override { Prefs::OpenMemory(); }
    MemoryPrefsBackend* backend = nullptr;
};

// Fails its first commits, then works.
class FlakyBackend final : public PrefsBackend {
public:
    explicit FlakyBackend(int failures) : failures_(failures) {}
    PrefMap Load() override { return {}; }
    bool Commit(const PrefsChanges& changes, const PrefMap&) override {
        // Counts down on each call: with 1 failure the first commit sees 1 and fails, the second
        // sees 0 and works.
        if (failures_-- > 0) return false;
        last = changes;
        if (sink) *sink = changes;
        return true;
    }
    std::string Describe() const override { return "flaky"; }
    PrefsChanges last;
    // Shared with the test, so the committed changes can still be read once Prefs has let go of
    // the backend.
    std::shared_ptr<PrefsChanges> sink;

private:
    int failures_;
};

} // namespace

TEST_F(PrefsTest, EveryKindReadsBackWhatWasSet) {
    Prefs::SetInt("SoundMute", 1);
    Prefs::SetInt("Low", std::numeric_limits<int>::min());
    Prefs::SetFloat("ResCount", 2.5f);
    Prefs::SetString("CurLangId", "RU");
    Prefs::SetString("Name", "Игрок \"1\"");
    EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
    EXPECT_EQ(Prefs::GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("ResCount"), 2.5f);
    EXPECT_EQ(Prefs::GetString("CurLangId"), "RU");
    EXPECT_EQ(Prefs::GetString("Name"), "Игрок \"1\"");
    Prefs::SetInt("SoundMute", 0);
    // The default 7 differs from the stored 0, so a 0 proves that the key was found.
    EXPECT_EQ(Prefs::GetInt("SoundMute", 7), 0);
}

TEST_F(PrefsTest, MissingKeysAnswerTheDefault) {
    EXPECT_EQ(Prefs::GetInt("MusicMute"), 0);
    EXPECT_EQ(Prefs::GetInt("CurLevel", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("ResCount", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("Name", "Player"), "Player");
    EXPECT_FALSE(Prefs::HasKey("Name"));
}

// Setting a value leaves the backend untouched. A Save with nothing pending reports success
// without a commit, so the count stays at 1.
TEST_F(PrefsTest, SaveCommitsOnlyWhenAsked) {
    Prefs::SetInt("Gold", 10);
    EXPECT_TRUE(backend->Stored().empty());
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(backend->Stored().at("Gold"), PrefValue(int32_t(10)));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(backend->CommitCount(), 1); // nothing new to write
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheStore) {
    Prefs::SetInt("A", 1);
    Prefs::SetInt("B", 2);
    Prefs::SetString("C", "c");
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("A");
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_EQ(Prefs::GetInt("A", -5), -5);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(backend->Stored().count("A"), 0u);
    // B and C are left; only the deleted key went away.
    EXPECT_EQ(backend->Stored().size(), 2u);
    // The wipe and the new key are pending together, so the order has to survive until the commit:
    // B and C go, D stays.
    Prefs::DeleteAll();
    Prefs::SetInt("D", 4); // set after the wipe survives it
    EXPECT_FALSE(Prefs::HasKey("B"));
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(backend->Stored().size(), 1u);
    EXPECT_EQ(backend->Stored().at("D"), PrefValue(int32_t(4)));
}

// A value is never converted to the kind asked for: even the integer 3 read as a float gives the
// default 9, not 3.
TEST_F(PrefsTest, WrongKindReadsTheDefaultAndIsLoggedOnce) {
    Prefs::SetString("SoundMute", "yes");
    Prefs::SetInt("ResCount", 3);
    Prefs::SetFloat("Name", 1.5f);
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("SoundMute", 0), 0);
    EXPECT_EQ(Prefs::GetInt("SoundMute", 0), 0);
    // Two reads of the same wrong key give one warning, so a read repeated often does not flood
    // the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"SoundMute\" holds a string, not an integer"));
    EXPECT_EQ(Prefs::GetFloat("ResCount", 9.0f), 9.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ResCount\" holds an integer, not a float"));
    EXPECT_EQ(Prefs::GetString("Name", "Player"), "Player");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Name\" holds a float, not a string"));
    // The key counts as present although GetInt answers its default.
    EXPECT_TRUE(Prefs::HasKey("SoundMute"));
    // Setting the key again makes it readable and re-arms the warning.
    Prefs::SetInt("SoundMute", 1);
    EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
}

// An unreadable entry keeps its reason, which the warning repeats, and does not stop its
// neighbours from loading.
TEST(Prefs, UnreadableEntriesReadAsDefaultsAndTheRestStaysReadable) {
    PrefMap stored;
    stored.emplace("Gold", PrefUnreadable{"binary data"});
    stored.emplace("Crystals", int32_t(40));
    Prefs::Open(std::make_unique<MemoryPrefsBackend>(stored));
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Gold\" holds an unreadable value (binary data)"));
    EXPECT_EQ(Prefs::GetInt("Crystals"), 40);
    Prefs::OpenMemory();
}

// NaN is turned away with a warning and leaves 1.0 in place, while infinity is stored like other
// floats.
TEST_F(PrefsTest, NaNIsRefusedAndTheOldValueKept) {
    Prefs::SetFloat("ResCount", 1.0f);
    LogCapture log;
    Prefs::SetFloat("ResCount", std::nanf(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NaN"));
    EXPECT_EQ(Prefs::GetFloat("ResCount"), 1.0f);
    Prefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetFloat("Inf"), std::numeric_limits<float>::infinity());
}

TEST(Prefs, FailedSaveKeepsTheChangesForTheNextSave) {
    auto b = std::make_unique<FlakyBackend>(1);
    FlakyBackend* flaky = b.get();
    Prefs::Open(std::move(b));
    Prefs::SetInt("Gold", 5);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
    Prefs::SetInt("Crystals", 6);
    EXPECT_TRUE(Prefs::Save());
    // Gold from the failed save and Crystals set later arrive in one commit. The pointer is read
    // before OpenMemory replaces the backend.
    EXPECT_EQ(flaky->last.entries.size(), 2u);
    Prefs::OpenMemory();
}

// Save is not called here; Close makes the commit. The result is read through the sink, since the
// backend may be gone by then.
TEST(Prefs, CloseSavesWhatIsPending) {
    auto sink = std::make_shared<PrefsChanges>();
    auto b = std::make_unique<FlakyBackend>(0);
    FlakyBackend* flaky = b.get();
    flaky->sink = sink;
    Prefs::Open(std::move(b));
    Prefs::SetInt("MusicMute", 1);
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    ASSERT_EQ(sink->entries.count("MusicMute"), 1u);
    EXPECT_EQ(*sink->entries.at("MusicMute"), PrefValue(int32_t(1)));
}

TEST(Prefs, UseBeforeOpeningWarnsAndKeepsWorking) {
    // Closes whatever store an earlier test left open, which gives the unopened state this test
    // needs.
    Prefs::Close();
    LogCapture log;
    Prefs::SetInt("SoundMute", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no settings store was opened"));
    EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
    Prefs::OpenMemory();
}

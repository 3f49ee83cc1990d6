/*
 * Checks a disk cache of made pictures, sprite atlases and float samples, mainly by counting how
 * often the maker behind a key runs. Each test points the data root at a temporary folder of its
 * own, so a first load has to run the maker and write the entry, and a second must give equal data
 * with the count unchanged. Between loads, small damage functions spoil or remove entry files; the
 * count, the returned data and the bytes on disk then show whether the entry was rebuilt. The last
 * test reaches the cache through Prefetch work and also watches its count of reads.
 */
#include "content/art/MadeCache.h"
#include "engine/resources/Prefetch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace bd {
namespace {

// The pictures differ in size and content: "a" is filled evenly, while "b" is empty but for the
// pixel at (4, 4), which gives a trimming pack empty rows and columns to cut away.
MadeCache::Pictures TwoPictures() {
    MadeCache::Pictures out = {{"a", Image(3, 2, 0x11223344u)}, {"b", Image(5, 5, 0u)}};
    out[1].second.at(4, 4) = 0xffffffffu;
    return out;
}

// The sizes are compared first, so indexing `y` by the positions of `x` stays in range. Order
// counts: the same pictures in another order are not the same.
bool Same(const MadeCache::Pictures& x, const MadeCache::Pictures& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i].first != y[i].first || x[i].second.width != y[i].second.width ||
            x[i].second.height != y[i].second.height || x[i].second.pixels != y[i].second.pixels)
            return false;
    return true;
}

// Each way an entry can go bad; the entry is then made again, the same, and written anew.
struct Damage {
    const char* name;
    // `file` is the entry to spoil and `other` a second entry to borrow from. All damages share
    // this signature so that they fit one table, though only OtherKeysEntry uses `other`.
    void (*apply)(const std::filesystem::path& file, const std::filesystem::path& other);
};

// Opening for both reading and writing keeps the existing content. One byte at half the size is
// overwritten, offset 50 in a file of 101 bytes, so the length stays the same and gives no hint of
// the change.
void FlipMiddleByte(const std::filesystem::path& f, const std::filesystem::path&) {
    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
    io.seekg(0, std::ios::end);
    const auto size = io.tellg();
    io.seekp(size / 2);
    io.put('\x5a');
}
void CutShort(const std::filesystem::path& f, const std::filesystem::path&) {
    std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
}
void Empty(const std::filesystem::path& f, const std::filesystem::path&) {
    std::filesystem::resize_file(f, 0);
}
// The result is a well-formed entry under the wrong name, so only a check of what it was written
// for can turn it down.
void OtherKeysEntry(const std::filesystem::path& f, const std::filesystem::path& other) {
    std::filesystem::copy_file(other, f, std::filesystem::copy_options::overwrite_existing);
}
// Goes two levels above the entry and deletes everything there, so writing the entry again has to
// create the folders too.
void Removed(const std::filesystem::path& f, const std::filesystem::path&) {
    std::filesystem::remove_all(f.parent_path().parent_path());
}

// TwoPictures() as a maker that counts its runs in `makes`.
auto CountingTwoPictures(int& makes) {
    // The counter is captured by reference, so it must outlive the maker, and copies of the maker
    // all count into the same variable.
    return [&makes] {
        ++makes;
        return TwoPictures();
    };
}

TEST(MadeCache, AnEntryIsReadBackAndADamagedStaleOrMissingOneIsMadeAgainNeverTrusted) {
    const Damage damages[] = {{"a byte changed", FlipMiddleByte},
                              {"cut short", CutShort},
                              {"empty", Empty},
                              {"another key's entry", OtherKeysEntry},
                              {"the folder removed", Removed}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        test::TempDir dir;
        dir.UseAsDataRoot();
        int makes = 0;
        auto make = CountingTwoPictures(makes);
        EXPECT_TRUE(Same(MadeCache::LoadPictures("test/pictures", make), TwoPictures()));
        EXPECT_EQ(makes, 1);
        // A second start reads it back.
        EXPECT_TRUE(Same(MadeCache::LoadPictures("test/pictures", make), TwoPictures()));
        EXPECT_EQ(makes, 1);
        // A valid entry of another key and another kind, there for OtherKeysEntry to copy over the
        // pictures.
        MadeCache::LoadSamples("test/other", [] { return std::vector<float>{1.5f, -2}; });
        const auto file = dir.path / MadeCache::EntryPath("test/pictures");
        const auto other = dir.path / MadeCache::EntryPath("test/other");
        ASSERT_TRUE(std::filesystem::exists(file));
        // Kept to compare with the entry as rewritten after the damage: making the same pictures
        // again must give the same file byte for byte.
        const std::string good = dir.Read(MadeCache::EntryPath("test/pictures"));

        d.apply(file, other);
        EXPECT_TRUE(Same(MadeCache::LoadPictures("test/pictures", make), TwoPictures()));
        EXPECT_EQ(makes, 2);
        EXPECT_EQ(dir.Read(MadeCache::EntryPath("test/pictures")), good);
        EXPECT_TRUE(Same(MadeCache::LoadPictures("test/pictures", make), TwoPictures()));
        // The count went from 1 to 2 for the repair and must stay there, which shows that the
        // rewritten entry is itself readable.
        EXPECT_EQ(makes, 2);
    }
}

void ExpectSameAtlas(const SpriteAtlas& a, const SpriteAtlas& b) {
    // An ASSERT leaves only this helper, not the calling test, but it does so before frames are
    // indexed in an atlas that may have fewer.
    ASSERT_EQ(a.frameCount(), b.frameCount());
    for (int i = 0; i < a.frameCount(); ++i) {
        EXPECT_EQ(a.GetFrame(i)->name, b.GetFrame(i)->name);
        EXPECT_EQ(a.GetFrame(i)->rect, b.GetFrame(i)->rect);
        EXPECT_EQ(a.GetFrame(i)->sourceSize, b.GetFrame(i)->sourceSize);
        EXPECT_EQ(a.GetFrame(i)->trimOffset, b.GetFrame(i)->trimOffset);
        EXPECT_EQ(a.GetFrame(i)->pixelsPerUnit, b.GetFrame(i)->pixelsPerUnit);
    }
    EXPECT_EQ(a.texture()->width(), b.texture()->width());
    EXPECT_EQ(a.texture()->height(), b.texture()->height());
    // Comparing pixels is what makes a cached atlas produce its sheet, so calling this helper can
    // itself run the maker.
    EXPECT_EQ(a.texture()->image().pixels, b.texture()->image().pixels);
}

// The frames come back from their own entry without the pictures; the sheet is packed from the
// pictures' entry only when asked for. A bad frames entry is made again from the pictures, and a
// missing pictures entry is drawn again for the sheet.
TEST(MadeCache, AtlasFramesComeBackAloneAndTheSheetWhenAskedFor) {
    const Damage damages[] = {{"a byte changed", FlipMiddleByte}, {"cut short", CutShort}, {"empty", Empty}};
    for (bool trim : {false, true})
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(d.name) + (trim ? ", trimmed" : ""));
            test::TempDir dir;
            dir.UseAsDataRoot();
            int makes = 0;
            auto make = CountingTwoPictures(makes);
            // The reference is packed directly, without the cache, and each cached variant below
            // is compared with it.
            const auto packed = SpriteAtlas::Pack("A", TwoPictures(), 10, trim);
            auto cold = MadeCache::LoadAtlas("test/atlas", "A", make, 10, trim);
            EXPECT_EQ(cold->name(), "A");
            // Even the load that has just made the pictures leaves the sheet unpacked. This must
            // be checked before ExpectSameAtlas, which asks for the pixels.
            EXPECT_FALSE(cold->texture()->HasPixels());
            ExpectSameAtlas(*cold, *packed);
            EXPECT_EQ(makes, 1);

            auto warm = MadeCache::LoadAtlas("test/atlas", "A", make, 10, trim);
            EXPECT_FALSE(warm->texture()->HasPixels());
            ExpectSameAtlas(*warm, *packed);
            EXPECT_EQ(makes, 1);

            // The other file of the folder is the frames' entry.
            const auto pictures = dir.path / MadeCache::EntryPath("test/atlas");
            std::filesystem::path frames;
            for (const auto& e : std::filesystem::directory_iterator(pictures.parent_path()))
                if (e.path() != pictures) frames = e.path();
            ASSERT_FALSE(frames.empty());
            const std::string good = dir.Read(std::filesystem::relative(frames, dir.path).string());
            d.apply(frames, pictures);
            ExpectSameAtlas(*MadeCache::LoadAtlas("test/atlas", "A", make, 10, trim), *packed);
            // Still 1: with the frames entry spoiled, the frames are worked out from the stored
            // pictures, without drawing them again.
            EXPECT_EQ(makes, 1);
            EXPECT_EQ(dir.Read(std::filesystem::relative(frames, dir.path).string()), good);

            // Now the frames entry is good and the pictures are gone. The load alone leaves the
            // count at 1, and only the comparison, which needs the sheet, draws the pictures and
            // raises it to 2.
            std::filesystem::remove(pictures);
            auto again = MadeCache::LoadAtlas("test/atlas", "A", make, 10, trim);
            EXPECT_EQ(makes, 1);
            ExpectSameAtlas(*again, *packed);
            EXPECT_EQ(makes, 2);
        }
    // Packed another way, the same pictures have frames of their own.
    test::TempDir dir;
    dir.UseAsDataRoot();
    MadeCache::LoadAtlas("test/atlas", "A", TwoPictures, 10, false);
    // Same key and pictures, but 20 pixels per unit instead of 10. Frames stored under the key
    // alone would come back with the first call's value.
    ExpectSameAtlas(*MadeCache::LoadAtlas("test/atlas", "A", TwoPictures, 20, false),
                    *SpriteAtlas::Pack("A", TwoPictures(), 20, false));
}

TEST(MadeCache, SamplesComeBackExactlyAndEachKeyHasItsOwnEntry) {
    test::TempDir dir;
    dir.UseAsDataRoot();
    const std::vector<float> samples = {0.0f, -0.0f, 1e-30f, 0.25f, -1.0f};
    int makes = 0;
    auto make = [&] {
        ++makes;
        return samples;
    };
    EXPECT_EQ(MadeCache::LoadSamples("test/clip", make), samples);
    const std::vector<float> back = MadeCache::LoadSamples("test/clip", make);
    EXPECT_EQ(makes, 1);
    ASSERT_EQ(back.size(), samples.size());
    // Compares bytes because == treats -0.0f and 0.0f as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(back.data(), samples.data(), samples.size() * sizeof(float)), 0);
    EXPECT_NE(MadeCache::EntryPath("test/clip"), MadeCache::EntryPath("test/clip2"));
    // Pictures asked for under a samples key are not read from the samples' entry.
    EXPECT_TRUE(Same(MadeCache::LoadPictures("test/clip", TwoPictures), TwoPictures()));
}

// A resource only this test registers: the samples' count of its entry.
struct AheadClip {
    size_t samples = 0;
};

// A maker of `path` from the samples of the entry "test/ahead".
Prefetch::MakerPtr AheadMaker(const std::string& path, std::atomic<int>& makes) {
    // The work has two stages: the outer function loads the samples, and the function it returns
    // registers the resource under `path`. The path is copied into both, but `makes` is held by
    // reference and must outlive the work; it is atomic because worker threads may raise it.
    return Prefetch::Make([path, &makes]() -> Prefetch::Finish {
        const size_t n = MadeCache::LoadSamples("test/ahead", [&makes] {
                             ++makes;
                             return std::vector<float>{0.5f, 0.25f};
                         }).size();
        return [path, n] { Resources::Register(path, std::make_shared<AheadClip>(AheadClip{n})); };
    });
}

TEST(MadeCache, WorkThatOnlyFillsTheCacheAheadMakesAMissingEntryAndLeavesOneThatIsThereUnread) {
    test::TempDir dir;
    dir.UseAsDataRoot();
    std::atomic<int> makes{0};
    // Two resources share the one entry "test/ahead", so the work for the first finds it missing
    // and the work for the second finds it already there.
    Prefetch::Register<AheadClip>("Test/Ahead/One", AheadMaker("Test/Ahead/One", makes));
    Prefetch::Register<AheadClip>("Test/Ahead/Two", AheadMaker("Test/Ahead/Two", makes));
    ASSERT_TRUE(Prefetch::Start<AheadClip>("Test/Ahead/One", false));
    Prefetch::WaitAll();
    EXPECT_EQ(makes, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path / MadeCache::EntryPath("test/ahead")));
    // The counter is shared by the whole process and other tests raise it too, so the checks below
    // use the difference from this value.
    const int reads = MadeCache::ReadCount();
    ASSERT_TRUE(Prefetch::Start<AheadClip>("Test/Ahead/Two", false));
    Prefetch::WaitAll();
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(MadeCache::ReadCount(), reads);
    // The load reads the entry back itself.
    ASSERT_NE(Resources::Load<AheadClip>("Test/Ahead/Two"), nullptr);
    EXPECT_EQ(Resources::Load<AheadClip>("Test/Ahead/Two")->samples, 2u);
    // Two loads of the same path add only one read: the second is served by the resource already
    // registered.
    EXPECT_EQ(MadeCache::ReadCount(), reads + 1);
    EXPECT_EQ(makes, 1);
}

} // namespace
} // namespace bd

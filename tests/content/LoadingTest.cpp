/*
 * Drives level and picture loading through Data() with real bytes in three places: the loopback
 * server, the download folder and the packaged folder. A test arranges these, asks through Load or
 * PicturePreview, then compares the answer, the files on disk and the requests that reached the
 * server. Both helpers clear their record, start one request and wait half a second, so progress
 * and previews hold the latest results. Tests that gather several pictures pass Keep() to the
 * calls themselves, and it only appends.
 */
#include "ContentTest.h"

#include "content/documents/LevelInfo.h"
#include "content/remote/AppServicesManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/render/Codecs.h"
#include "play/level/Level.h"

namespace pelmora::test
{
namespace
{

class Loading : public ContentTest
{
public:
    Loading() { Start(); }

    /// `meanwhile` runs when the load has begun.
    std::shared_ptr<Level> Load(const std::string& key, CancellationToken token = {}, const Callback& meanwhile = {})
    {
        // Kept as a list so that a second answer shows up as well as a missing one. The callback
        // refers to this local, so the wait below has to outlast the load; at(0) throws if nothing
        // came.
        std::vector<std::shared_ptr<Level>> answers;
        progress.clear();
        Data().LoadLevel(
            key, [&](std::shared_ptr<Level> level) { answers.push_back(level); }, token,
            [&](float share) { progress.push_back(share); });
        Call(meanwhile);
        Wait(0.5);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    TextureCallback Keep()
    {
        return {&owner, [this](const Texture& texture) { previews.push_back(texture); }};
    }

    Texture PicturePreview(const std::string& key)
    {
        previews.clear();
        Data().GetImagePreview(key, Keep());
        Wait(0.5);
        return previews.at(0);
    }

    const Bytes level = ReadBytes(Fixture("flat.level"));
    const Bytes preview = ReadBytes(Fixture("farm.preview"));
    std::vector<float> progress;
    std::vector<Texture> previews;
};

TEST_F(Loading, ADownloadedLevelIsLocalFromThenOn)
{
    // The key holds characters with a meaning in URLs: unescaped, # would start a fragment and ? a
    // query, and the request would miss this path.
    server.ServeBytes("/db/levels/a b#?%", level);
    SetOnline(false);
    EXPECT_FALSE(Load("a b#?%"));
    EXPECT_EQ(server.Requests(), Keys{});

    SetOnline(true);
    EXPECT_TRUE(Load("a b#?%"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.at(0), 0);

    // The new run is offline, so the level can only come from disk, and progress is the single
    // value 1.
    Start(false);
    EXPECT_TRUE(Load("a b#?%"));
    EXPECT_EQ(progress, std::vector<float>{1});
}

TEST_F(Loading, DamagedFilesAreNeverStoredAndNeverHideSoundOnes)
{
    server.ServeBytes("/db/levels/k", ByteView(level).first(500));
    // The same bytes are accepted as a small preview in the settings test, 256 wide, but must be
    // refused under the big path.
    server.ServeBytes("/db/previews/big/k", ReadBytes(Fixture("all-modes.preview")));
    EXPECT_FALSE(Load("k"));
    EXPECT_FALSE(PicturePreview("k"));
    EXPECT_FALSE(exists(Downloaded("Levels/k.level")));
    EXPECT_FALSE(exists(Downloaded("Previews/Big/k.preview")));

    WriteText(Downloaded("Levels/k.level"), "damaged");
    // The server still sends the 500-byte piece here, so the sound answer can only be the packaged
    // copy behind the damaged download.
    WriteBytes(packaged / "Levels/k.level", level);
    EXPECT_TRUE(Load("k"));
    // Until a server has a sound copy, which then takes the damaged one's place.
    const Bytes newer = ReadBytes(Fixture("farm.level"));
    server.ServeBytes("/db/levels/k", newer);
    EXPECT_TRUE(Load("k"));
    EXPECT_TRUE(ReadBytes(Downloaded("Levels/k.level")) == newer) << "the damaged download is replaced";

    WriteText(Downloaded("Previews/Big/k.preview"), "damaged");
    server.ServeBytes("/db/previews/big/k", preview);
    EXPECT_EQ(PicturePreview("k").Width(), 512);
    EXPECT_EQ(ReadBytes(Downloaded("Previews/Big/k.preview")), preview);
}

TEST_F(Loading, AFileWithAnythingBehindItIsNeverTakenNorStored)
{
    const auto followed = [](Bytes file, std::size_t junk) {
        file.resize(file.size() + junk, 0x5A);
        return file;
    };
    // 50 << 20 adds 50 MiB; the other tails are 4 bytes or 1, so neither a huge nor a tiny one may
    // pass.
    server.ServeBytes("/db/previews/big/k", followed(preview, 50 << 20));
    server.ServeBytes("/db/levels/k", followed(level, 4));
    server.ServeBytes("/db/previews/categories/png", followed(Codecs::EncodePng(Bitmap(8, 8)), 1));
    server.ServeBytes("/db/previews/categories/jpeg", followed(Codecs::EncodeJpeg(Bitmap(8, 8)), 1));
    server.ServeBytes("/db/previews/categories/whole", Codecs::EncodeJpeg(Bitmap(8, 8)));

    EXPECT_FALSE(PicturePreview("k"));
    EXPECT_FALSE(Load("k"));
    previews.clear();
    // Each request is awaited before the next, which keeps previews in the order of the keys. A
    // refused picture still calls back, with an empty texture, hence three entries.
    for (const std::string key : {"png", "jpeg", "whole"})
        Await(Data().GetCategoryPreview(key, Keep()));
    Wait(0.5);
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_FALSE(previews[0] || previews[1]);
    EXPECT_EQ(previews[2].Width(), 8);

    Keys stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir() / "Downloads"))
    {
        if (entry.is_regular_file())
            stored.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(stored, testing::ElementsAre(testing::StartsWith("whole")));

    WriteBytes(Downloaded("Previews/Big/k.preview"), followed(preview, 4));
    server.ServeBytes("/db/previews/big/k", preview);
    EXPECT_EQ(PicturePreview("k").Width(), 512);
    EXPECT_EQ(ReadBytes(Downloaded("Previews/Big/k.preview")), preview);
}

TEST_F(Loading, ACancelledLoadAnswersNullButKeepsAFinishedDownload)
{
    CancellationSource source;
    WriteBytes(packaged / "Levels/local.level", level);
    // WaitForAll lets the background work end before the cancel, which then falls between finished
    // work and its delivery. Load still expects exactly one answer, a null one.
    EXPECT_FALSE(Load("local", source.Token(), [&] {
        BackgroundJob::WaitForAll(std::chrono::seconds(60));
        source.Cancel();
    }));

    server.ServeBytes("/db/levels/remote", level);
    // Renew gives a fresh token because the source is already cancelled. The callback waits for
    // progress 1, so the download is complete and its file is kept although the answer is null.
    EXPECT_FALSE(Load("remote", source.Renew(), [&] {
        EXPECT_TRUE(WaitUntil([&] { return !progress.empty() && progress.back() == 1; }));
        source.Cancel();
    }));
    EXPECT_EQ(ReadBytes(Downloaded("Levels/remote.level")), level);
}

TEST_F(Loading, AKeyCannotLeaveItsFolder)
{
    // A valid level one folder above Levels: if ../x were followed, Load would find it. For ../y
    // the server would supply valid bytes and y.level would appear.
    WriteBytes(Downloaded("x.level"), level);
    server.ServeRest([this](const std::string&) { return LoopbackServer::Answer{std::string(AsText(level))}; });

    for (const char* key : {"../x", "../y", "/tmp/x", "..", ""})
    {
        EXPECT_FALSE(Load(key)) << key;
        EXPECT_FALSE(PicturePreview(key)) << key;
        EXPECT_FALSE(Await(Data().SaveImageAsync(key, level))) << key;
        EXPECT_FALSE(Await(Data().RemoveImageAsync(key))) << key;
        Data().CacheLevels({std::make_shared<LevelInfo>(key)});
    }
    Wait(0.5);
    EXPECT_EQ(server.Requests(), Keys{});
    EXPECT_TRUE(exists(Downloaded("x.level")));
    EXPECT_FALSE(exists(Downloaded("y.level")));
}

TEST_F(Loading, PreloadingFetchesWhatIsNotDownloadedInOrder)
{
    WriteBytes(Downloaded("Levels/had.level"), level);
    WriteBytes(packaged / "Levels/packaged.level", level);
    server.ServeBytes("/db/levels/packaged", level);
    const auto picture = [](const char* key) { return std::make_shared<LevelInfo>(key); };

    // The downloaded level is skipped and the null entry passed over; the unknown one fails at the
    // server without stopping the packaged one, which is fetched although a packaged copy exists.
    Data().CacheLevels({picture("had"), nullptr, picture("unknown"), picture("packaged")});
    Wait(1);
    EXPECT_EQ(TakeRequests("/db/levels/"), (Keys{"unknown", "packaged"}));
    EXPECT_EQ(ReadBytes(Downloaded("Levels/packaged.level")), level);
}

TEST_F(Loading, FetchedSettingsSwitchToSmallPreviewsAndThePlayedTutorial)
{
    server.ServeJson("/config.json", R"({"image_preview_type":0, "tutorial_type":0})");
    server.ServeBytes("/db/previews/small/k", ReadBytes(Fixture("all-modes.preview")));
    Config().PreorderedImages = {"a", Config().FirstImageAfterGdpr};
    AppServicesManager::Initialize();
    RemoteConfigManager::Initialize();
    ASSERT_TRUE(WaitUntil(RemoteConfigManager::SavedDefaultConfig));

    EXPECT_EQ(PicturePreview("k").Width(), 256);
    EXPECT_EQ(Config().PreorderedImages, (Keys{Config().FirstImageAfterGdpr, "a"}));
}

TEST_F(Loading, AnItemsHiddenAndFoundLooksShareOnlyTheirName)
{
    server.ServeBytes("/db/previews/items/hidden/i", Codecs::EncodePng(Bitmap(4, 4)));
    server.ServeBytes("/db/previews/items/found/i", Codecs::EncodePng(Bitmap(8, 8)));
    for (const bool found : {false, true, true})
        Await(Data().GetEventItemPreview("i", found, Keep()));
    Wait(0.5);

    ASSERT_EQ(previews.size(), 3u);
    EXPECT_EQ(previews[0].Width(), 4);
    EXPECT_EQ(previews[1].Width(), 8);
    EXPECT_EQ(previews[1], previews[2]);
    EXPECT_EQ(previews[1].Name(), "i");

    // Both found answers share one texture: unloading it through previews[1] empties previews[2]
    // too, while the hidden one stays.
    Textures().UnloadImageTexture(previews[1], true);
    EXPECT_TRUE(previews[0]);
    EXPECT_FALSE(previews[2]);
}

} // namespace
} // namespace pelmora::test

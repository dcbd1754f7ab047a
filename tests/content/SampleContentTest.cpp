/*
 * Runs the content code against local servers and looks at the keys, levels, pictures and
 * configuration that come out. One test starts twice, first to get a baseline and then to see what
 * the sample server adds. The other serves an exported site from under a folder, once for each
 * form of the address. Both fix the clock at 26 December 2026 and set the server address before
 * Start.
 */
#include "ContentTest.h"

#include "content/GameConfig.h"
#include "content/documents/EventsModel.h"
#include "engine/core/Clock.h"
#include "engine/io/Paths.h"
#include "hosting/SampleServer.h"
#include "platform/Platform.h"
#include "platform/services/RemoteConfig.h"
#include "play/level/Level.h"
#include "progress/ProgressManager.h"

namespace pelmora::test
{
namespace
{

using SampleContent = ContentTest;

TEST_F(SampleContent, TheGameStartsOnThePackagedCopiesAndTakesTheRestFromTheServer)
{
    const DateTime today(2026, 12, 26);
    const sample::SampleServer samples({.today = today, .pictures = 40});
    Clock::UseVirtual(today);
    // Without the recursive option, copy would take only the files directly in the folder and
    // leave out its subfolders.
    std::filesystem::copy(Paths::Program() / "packaged", packaged.Path(), std::filesystem::copy_options::recursive);
    platform::Options().server = samples.Url();

    Start(false);
    Update();
    const Keys offline = LibraryKeys();
    ASSERT_EQ(offline.size(), 19u);
    EXPECT_THAT(offline, testing::Contains(Config().FirstImageAfterGdpr));

    Start();
    Update();
    const Keys online = LibraryKeys();
    EXPECT_EQ(online.size(), 37u);
    // Nothing from the first start may be lost: the server brings 18 more keys on top of the 19.
    EXPECT_THAT(online, testing::IsSupersetOf(offline));
    EXPECT_TRUE(MainManager::ProgressManager()->GetLevelInfo("d20261226_5"));
    EXPECT_EQ(Data().EventsData()->CurrentEvent()->Key(), "winter2026");
}

/// An exported site, served from a folder of a host as a static server would, with a slash at the end or without.
class SiteInAFolder : public ContentTest, public testing::WithParamInterface<const char*>
{
public:
    SiteInAFolder()
    {
        const DateTime today(2026, 12, 26);
        Clock::UseVirtual(today);
        sample::Tree site = sample::Site({.today = today, .pictures = 40, .config = R"({"coins_count":7})"});
        // The documents, and one picture that is not packaged.
        std::erase_if(site, [](const auto& file) {
            // A file goes only if it is neither JSON nor has a path that ends in "/p30".
            return !file.second.contentType.starts_with("application/json") && !file.first.ends_with("/p30");
        });
        sample::WriteTree(site, exported.Path());
        server.ServeRest([root = exported.Path()](const std::string& path) -> std::optional<LoopbackServer::Answer> {
            const std::string_view folder = "/pelmora/";
            // Cuts off the 9 characters of the folder, so "/pelmora/a.json" is read from "a.json"
            // under the root. A path outside the folder yields no bytes, which is answered as not
            // found, as an empty file is.
            const Bytes bytes = path.starts_with(folder) ? ReadBytes(root / path.substr(folder.size())) : Bytes();
            return bytes.empty() ? std::nullopt
                                 : std::optional(LoopbackServer::Answer{.body = std::string(AsText(bytes))});
        });
        platform::Options().server = server.Url(GetParam());
    }

    TempFolder exported;
};

TEST_P(SiteInAFolder, GivesTheCatalogueThePicturesAndTheConfiguration)
{
    Start();
    Update();
    EXPECT_THAT(LibraryKeys(), testing::Contains("p30"));
    EXPECT_EQ(Data().EventsData()->CurrentEvent()->Key(), "winter2026");

    std::shared_ptr<Level> level;
    Data().LoadLevel("p30", [&](std::shared_ptr<Level> loaded) { level = std::move(loaded); });
    Texture preview;
    Data().GetImagePreview("p30", {&owner, [&](const Texture& texture) { preview = texture; }});
    // Gives both callbacks time to arrive before their results are checked.
    Wait(1);
    EXPECT_TRUE(level);
    EXPECT_TRUE(preview);

    auto& remote = platform::Use<platform::RemoteConfig>();
    Await(remote.Fetch());
    EXPECT_EQ(remote.LastFetchStatus(), platform::RemoteConfig::FetchStatus::Success);

    EXPECT_THAT(server.Requests(), testing::Each(testing::StartsWith("/pelmora/")));
    // Plain joining to the address that ends in a slash would ask for "/pelmora//...", which this
    // catches.
    EXPECT_THAT(server.Requests(), testing::Each(testing::Not(testing::HasSubstr("//"))));
}

INSTANTIATE_TEST_SUITE_P(Addresses, SiteInAFolder, testing::Values("/pelmora", "/pelmora/"));

} // namespace
} // namespace pelmora::test

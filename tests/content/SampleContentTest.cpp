#include "ContentTest.h"

#include "content/GameConfig.h"
#include "content/documents/EventsModel.h"
#include "engine/core/Clock.h"
#include "engine/io/Paths.h"
#include "hosting/SampleServer.h"
#include "platform/Platform.h"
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
    EXPECT_THAT(online, testing::IsSupersetOf(offline));
    EXPECT_TRUE(MainManager::ProgressManager()->GetLevelInfo("d20261226_5"));
    EXPECT_EQ(Data().EventsData()->CurrentEvent()->Key(), "winter2026");
}

} // namespace
} // namespace pelmora::test

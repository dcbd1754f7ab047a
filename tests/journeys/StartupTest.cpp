#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

using StartupTest = GameTest;

TEST_F(StartupTest, TheGameReachesItsLibraryWithAServerWithoutOneAndOffline)
{
    for (const auto& [server, offline] : {std::pair{false, true}, {false, false}, {true, false}})
    {
        withServer = server;
        settings.offline = offline;
        Restart();
        Game().Wait(1);
        EXPECT_TRUE(State().FindTappable("p1")) << "the easy pictures lead the library";
    }
}

} // namespace
} // namespace pelmora::test

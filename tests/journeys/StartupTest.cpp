#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

using StartupTest = GameTest;

TEST_F(StartupTest, TheGameReachesItsMenuWithAServerWithoutOneAndOffline)
{
    for (const auto& [server, offline] : {std::pair{false, true}, {false, false}, {true, false}})
    {
        withServer = server;
        settings.offline = offline;
        Restart();
        EXPECT_EQ(State().screen, "Menu");
    }
}

} // namespace
} // namespace pelmora::test

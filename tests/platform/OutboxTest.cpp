/*
 * Writes far more than an outbox may hold and checks what stays on disk, then checks that blocked
 * writes create no folder.
 */
#include "platform/Outbox.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

using OutboxTest = EngineTest;

TEST_F(OutboxTest, KeepsTheNewestLinesWithinItsBound)
{
    const platform::Outbox outbox("events", 200);
    for (int number = 0; number < 100; ++number)
        outbox.Append({{"n", number}});
    // The text alone has 200 characters, so the whole line exceeds the bound and is dropped. The
    // last line kept is therefore still number 99.
    outbox.Append({{"huge", std::string(200, 'x')}});

    EXPECT_THAT(ReadText(outbox.File()), testing::EndsWith("{\"time\":\"2026-03-11T12:00:00Z\",\"n\":99}\n"));
    const std::vector<Files::Path> files = Files::List(DataDir() / "Outbox");
    EXPECT_EQ(files.size(), 2u);
    for (const Files::Path& file : files)
        EXPECT_LE(file_size(file), 200u);
}

TEST_F(OutboxTest, WritesNothingOnceThePlayersDataIsErased)
{
    Files::BlockWrites();
    platform::Outbox("events").Append({{"n", 1}});
    EXPECT_FALSE(exists(DataDir() / "Outbox"));
}

} // namespace
} // namespace pelmora::test

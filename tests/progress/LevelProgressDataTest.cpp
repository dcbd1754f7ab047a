/*
 * Pins the binary form of picture progress records and the rules by which a record changes during
 * play. StoredRecord is the reference: Write must produce it byte for byte, and Read must accept
 * it, accept its 33-byte older form and throw on other cuts. Changing the order or size of a
 * stored field breaks these tests, and with them the reading of existing saves.
 */
#include "progress/pictures/LevelProgressData.h"

#include "foundation/files/BinaryFormat.h"
#include "progress/dormant/ImageLibraryData.h"

#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

// clang-format off
const Bytes StoredRecord{
    2, 'p', '1',
    1, 3, 0, 0, 0, 1, 0, 1,                          // three zones, two found
    1, 0,                                            // started, not finished
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // the date
    2, 0, 0, 0,                                      // lives
    0, 0, 0x48, 0x41,                                // 12.5 seconds
    4, 0, 0, 0,                                      // lives spent
    1, 90, 0, 0, 0, 1};                              // liked, 90 seconds allowed, finished before
// clang-format on
constexpr size_t FinishedAt = 12, DateAt = 13, OldLength = 33;

LevelProgressData Read(ByteView bytes)
{
    BinaryReader reader(bytes);
    return LevelProgressData::Read(reader);
}

Bytes Write(const LevelProgressData& record)
{
    BinaryWriter writer;
    record.Write(writer);
    return writer.Data();
}

TEST(LevelProgressData, HasAFixedLayoutOnDisk)
{
    LevelProgressData record("p1");
    record.Progress = {true, false, true};
    record.Started = record.Liked = record.WasFinished = true;
    record.DateChange = DateTime::FromTicks(0x0102030405060708);
    record.Lifes = 2;
    record.SpendTime = 12.5f;
    record.SpendLifeCount = 4;
    record.TimeForLevel = 90;

    EXPECT_EQ(Write(record), StoredRecord);
    // Reading and writing back compares whole records as bytes, so a field that Read drops or
    // misplaces shows up.
    EXPECT_EQ(Write(Read(StoredRecord)), StoredRecord);
    // With no zones the 4-byte count and the 3 flags are left out, but the marker byte before them
    // stays: 39 - 7 = 32 bytes.
    EXPECT_EQ(Write(LevelProgressData("p1")).size(), StoredRecord.size() - 7) << "no count and no flags";
}

TEST(LevelProgressData, ReadsTheShorterRecordsOfOlderVersions)
{
    // The older form ends after the lives spent, without the like, the time allowed and the
    // finished-before flag.
    Bytes old(StoredRecord.begin(), StoredRecord.begin() + OldLength);
    EXPECT_FALSE(Read(old).WasFinished);

    // Any nonzero byte counts as true. As the old form has no finished-before flag, its value is
    // taken from this one.
    old[FinishedAt] = 7;
    std::fill_n(old.begin() + DateAt, 8, 0);
    const LevelProgressData record = Read(old);
    EXPECT_TRUE(record.WasFinished);
    EXPECT_FALSE(record.Liked);
    EXPECT_EQ(record.SpendLifeCount, 4);
    // A stored date of zero is read as tick 1, not 0.
    EXPECT_EQ(record.DateChange.Ticks(), 1);
}

TEST(LevelProgressData, RefusesDamagedRecords)
{
    for (size_t length = 0; length < StoredRecord.size(); ++length)
    {
        // This one prefix is a complete older record, so it must not throw.
        if (length == OldLength)
            continue;
        EXPECT_ANY_THROW(Read(ByteView(StoredRecord).first(length))) << length;
    }
    for (const std::uint8_t countsTopByte : {0x7F, 0xFF})
    {
        Bytes wild = StoredRecord;
        // Byte 7 is the top of the little-endian zone count: 0x7F makes it 0x7F000003, far more
        // than the data holds, and 0xFF makes it negative as a signed number.
        wild[7] = countsTopByte;
        EXPECT_ANY_THROW(Read(wild));
    }
}

TEST(LevelProgressData, FollowsAPictureFromTheFirstFindToAReplay)
{
    LevelProgressData record("p1");
    record.Progress.resize(2);
    int changes = 0;
    record.SetListener([&] { ++changes; });

    // Indexes outside the two zones are ignored: they neither start the picture nor call the
    // listener.
    record.SetZone(-1);
    record.SetZone(2);
    EXPECT_FALSE(record.Started);
    EXPECT_FALSE(record.SetZone(1));
    EXPECT_TRUE(record.Started && !record.Finished);
    // SetZone returns true when the find completes the picture, so zone 1 gave false and zone 0
    // gives true.
    EXPECT_TRUE(record.SetZone(0));
    EXPECT_TRUE(record.Finished);
    EXPECT_EQ(changes, 2);

    record.SetLike(true);
    record.SpendTime = 30;
    record.SpendLifeCount = 2;
    // A replay clears progress, time, lives spent and the like, but keeps the picture started and
    // remembers that it was finished.
    record.RestartData();
    EXPECT_THAT(record.ToString(),
                testing::EndsWith("PROGRESS: False, STARTED: True, FINISHED: False, WAS_FINISHED: "
                                  "True SPEND_TIME: 0 LIFES: 0, SPEND_LIFE_COUNT = 2, LIKED = False"));
    EXPECT_EQ(changes, 3);
}

TEST(ImageLibraryData, LoadsWhatItSaved)
{
    ImageLibraryData saved, loaded;
    saved.key = "p1";
    saved.started = true;
    saved.lastModified = DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    saved.complexity = ImageComplexity::hard;
    BinaryWriter writer;
    saved.Save(writer);
    BinaryReader reader(writer.Data());
    loaded.Load(reader);

    // Fixes the stored size as well, since a matching change to Save and Load would still pass the
    // comparison below.
    EXPECT_EQ(writer.Data().size(), 23u);
    EXPECT_EQ(std::tie(loaded.key, loaded.completed, loaded.started, loaded.lastModified, loaded.complexity),
              std::tie(saved.key, saved.completed, saved.started, saved.lastModified, saved.complexity));
}

} // namespace
} // namespace pelmora::test

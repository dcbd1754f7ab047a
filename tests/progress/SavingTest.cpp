/*
 * Checks what the progress service leaves on disk and what it reads back after a restart. A
 * picture in progress has a `.sfs` file with its record, a finished one an empty `.cfs` marker,
 * and a write goes through a `.tmp` file, with a journal covering the step from one to the other.
 * The tests prepare such files before `Launch`, or play and then compare memory with disk across
 * `Relaunch`. Several put folders where temporary files belong, to make writes fail.
 */
#include "progress/ProgressTest.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "foundation/files/BinaryFormat.h"

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public ProgressTest
{
public:
    // "x" and "y" belong to a collection, so the tests reach its separate load and reset calls as
    // well as those of the library's "a", "b" and "c".
    Saving() { books = Books(R"({"k": {"key": "k", "images": {"x": {"key": "x"}, "y": {"key": "y"}}}})"); }

    // The file name and the key inside are separate, so that a test can make them disagree. One of
    // five zones is found.
    void WriteRecord(const std::string& name, const std::string& keyInside, bool wasFinished = false)
    {
        LevelProgressData record(keyInside);
        record.Progress = {true, false, false, false, false};
        record.WasFinished = wasFinished;
        BinaryWriter writer;
        record.Write(writer);
        WriteBytes(File(name), writer.Data());
    }
};

TEST_F(Saving, FilesAndListsFollowAPictureThroughPlayAndReplay)
{
    // A hard picture has ten zones, so five finds below leave it unfinished.
    library[0]->hard_mode = true;
    Launch();
    int modified = 0;
    Progress().OnModified.Subscribe(nullptr, [&] { ++modified; });

    Play("a", 5);
    // A new object with the same key will do: the state goes by key, not by object.
    EXPECT_TRUE(Progress().IsStarted(Picture("a")));
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.sfs"));
    Step(2);
    EXPECT_EQ(modified, 1) << "saves that overlap are announced once";

    Finish("a");
    EXPECT_THAT(KeysOf(Progress().GetFinishedImages()), ElementsAre("a"));
    EXPECT_THAT(Progress().GetInProgressImages(), IsEmpty());
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.cfs"));
    EXPECT_EQ(std::filesystem::file_size(File("a.cfs")), 0u);

    const LevelProgressDataPtr finished = Record("a");
    finished->SetLike(true);
    Progress().DeleteImageProgress(library[0]);
    // Writing the held record after the reset must not bring a file back. That the picture was
    // once finished, and liked, outlives the reset.
    Progress().UpdateProgressInFile(finished);
    EXPECT_TRUE(Progress().IsNotStarted(library[0]));
    EXPECT_THAT(FilesOnDisk(), IsEmpty());
    EXPECT_TRUE(Record("a")->WasFinished && Record("a")->Liked);
    EXPECT_EQ(Record("a")->Progress, std::vector<bool>(10));
}

TEST_F(Saving, WhateverTheInterleavingAQuitKeepsWhatWasLastInMemory)
{
    const Keys keys{"a", "b", "x", "y"};
    const auto describe = [&] {
        Keys states;
        for (const std::string& key : keys)
        {
            const LevelProgressDataPtr record = Record(key);
            // A marker stores no zones, so finished pictures are compared by that fact alone.
            states.push_back(record->Finished ? "finished" : testing::PrintToString(record->Progress));
        }
        return states;
    };

    Launch();
    // The fixed seed repeats the same 180 actions, so a failing run can be played again.
    Random random(7);
    for (int run = 0; run < 12; ++run)
    {
        for (int action = 0; action < 15; ++action)
        {
            const LevelInfoPtr picture = Progress().GetLevelInfo(random.Pick(keys));
            const float choice = random.Value();
            // A finished picture is reset whatever the draw, since playing it further would change
            // nothing. Otherwise about a fifth of the draws reset, three fifths play, and the rest
            // update the library or run a frame.
            if (choice < 0.2f || Progress().IsImageFinished(picture))
                picture->FromBook() ? Progress().DeleteBookImageProgress(picture)
                                    : Progress().DeleteImageProgress(picture);
            else if (choice < 0.8f)
                Play(picture->Key(), random.Range(1, 6));
            else if (choice < 0.9f)
                Progress().UpdateLibrary(library);
            else
                Step();
        }
        // Taken just before the quit, which grants no further frame, so saves still queued have to
        // reach the disk during `Relaunch`.
        const Keys inMemory = describe();
        Relaunch();
        ASSERT_EQ(describe(), inMemory) << "run " << run;
    }
}

TEST_F(Saving, AFinishWithoutRoomForItsJournalLeavesTheOldFileAndOneWithRoomIsKept)
{
    Launch();
    Play("a", 4);
    ASSERT_THAT(FilesOnDisk(), ElementsAre("a.sfs"));
    const auto finishWith = [&](const std::filesystem::path& inTheWay) {
        // The inner folder keeps the outer one from being empty, so it can neither be replaced by
        // a file nor removed with a plain delete.
        std::filesystem::create_directories(inTheWay / "in the way");
        Record("a")->SetZone(4);
        Progress().UpdateProgressAndSave(library[0]);
        EXPECT_TRUE(Progress().IsImageFinished(library[0]));
        Relaunch();
    };

    // Without a journal the finish lives in memory alone, and the restart falls back to the four
    // zones in `a.sfs`.
    finishWith(DataDir() / "steps.journal.tmp");
    EXPECT_THAT(Record("a")->Progress, ElementsAre(true, true, true, true, false));
    std::filesystem::remove_all(DataDir() / "steps.journal.tmp");

    // Its journal is down, so the finish stands for the next start, however long the marker cannot be written.
    finishWith(File("a.cfs.tmp"));
    // The listing includes the blocking folder. The old `a.sfs` is still there, yet the picture
    // counts as finished, because the journal outranks it.
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.cfs.tmp", "a.sfs"));
    EXPECT_TRUE(Progress().IsImageFinished(library[0]));
    std::filesystem::remove_all(File("a.cfs.tmp"));
    Relaunch();
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.cfs"));
}

TEST_F(Saving, AFailedWriteIsMadeAgainOnceThereIsRoom)
{
    Launch();
    Play("a", 4);
    // Folders in the place of the temporary files make the writes fail, as a full disk would.
    const auto withoutRoom = [&](const std::vector<std::string>& names, const std::function<void()>& play) {
        for (const std::string& name : names)
            std::filesystem::create_directory(File(name + ".tmp"));
        play();
        // Gives the writes two frames in which to fail before the folders are removed.
        Step(2);
        for (const std::string& name : names)
            std::filesystem::remove(File(name + ".tmp"));
    };

    // Room comes back, and the game goes to the background, or quits, with nothing new to save.
    withoutRoom({"a.cfs", "b.sfs"}, [&] {
        Finish("a");
        Play("b", 2);
    });
    Pause();
    Step(2);
    Relaunch();
    // There is no `Pause` this time, so the quit inside `Relaunch` has to repeat the write.
    withoutRoom({"c.sfs"}, [&] { Play("c", 1); });
    Relaunch();
    EXPECT_TRUE(Progress().IsImageFinished(library[0]));
    EXPECT_THAT(Record("b")->Progress, ElementsAre(true, true, false, false, false));
    EXPECT_TRUE(Progress().IsStarted(library[2]));
}

TEST_F(Saving, AfterAnInterruptedSaveTheNewerFileWins)
{
    // Each picture gets both files. The record of "a" was not finished before, so the marker is
    // newer. That of "b" says it was, so it belongs to a replay begun after the marker. The one of
    // "c" cannot be read, which leaves its marker.
    WriteRecord("a.sfs", "a");
    WriteRecord("b.sfs", "b", true);
    WriteText(File("c.sfs"), "damaged");
    for (const char* marker : {"a.cfs", "b.cfs", "c.cfs"})
        WriteText(File(marker), "");
    Launch();

    EXPECT_THAT(KeysOf(Progress().GetFinishedImages()), ElementsAre("a", "c"));
    EXPECT_THAT(KeysOf(Progress().GetInProgressImages()), ElementsAre("b"));
}

TEST_F(Saving, AFileOfAnEarlierVersionIsReadAndWrittenBackByteForByte)
{
    // clang-format off
    const Bytes stored{
        1, 'a',
        1, 10, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0,    // ten zones, two found
        1, 0,                                            // started, not finished
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // the date
        2, 0, 0, 0,                                      // lives
        0, 0, 0x48, 0x41,                                // 12.5 seconds
        4, 0, 0, 0,                                      // lives spent
        1, 90, 0, 0, 0, 0};                              // liked, 90 seconds allowed, never finished
    // clang-format on
    WriteBytes(File("a.sfs"), stored);
    Launch();
    EXPECT_THAT(KeysOf(Progress().GetInProgressImages()), ElementsAre("a"));
    // The ten zones of the file are kept, although "a" is not a hard picture and would start with
    // five.
    EXPECT_EQ(std::ranges::count(Record("a")->Progress, true), 2);

    // The bytes should come out the same, so the old time stamp is what shows that the file was
    // really written again.
    std::filesystem::last_write_time(File("a.sfs"), std::filesystem::file_time_type{});
    Progress().UpdateProgressInFile(Record("a"));
    Files::Flush();
    EXPECT_NE(std::filesystem::last_write_time(File("a.sfs")), std::filesystem::file_time_type{});
    EXPECT_EQ(ReadBytes(File("a.sfs")), stored);
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.sfs"));
}

TEST_F(Saving, ARecordFromAMarkerKeepsItsMarker)
{
    WriteText(File("a.cfs"), "");
    Launch();
    // Liking and saving, by either call, must not turn the finished picture back into one with a
    // `.sfs` file.
    Record("a")->SetLike(true);
    Record("a")->UpdateProgress();
    Progress().UpdateProgressInFile(Record("a"));
    Progress().UpdateProgressAndSave(library[0]);
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.cfs"));
}

TEST_F(Saving, LoadsThatOverlapShareOneRecordAndYieldToAReset)
{
    WriteRecord("a.sfs", "a");
    WriteRecord("b.sfs", "b", true);
    WriteText(File("x.cfs"), "");
    Launch();
    // None of these loads is awaited yet, so the resets below can overtake the one for "b", whose
    // result must then not bring the old progress back.
    const auto first = Progress().GetImageProgressDataAsync("a");
    const auto second = Progress().GetImageProgressDataAsync("a");
    const auto overtaken = Progress().GetImageProgressDataAsync("b");
    Progress().DeleteImageProgress(library[1]);
    Progress().DeleteBookImageProgress(Progress().GetLevelInfo("x"));

    EXPECT_EQ(Await(first), Await(second));
    EXPECT_TRUE(Record("a")->Started);
    EXPECT_FALSE(Await(overtaken)->Started);
    // Neither had been loaded. Forgetting this would pay their coins a second time.
    EXPECT_TRUE(Record("b")->WasFinished);
    EXPECT_TRUE(Record("x")->WasFinished);
}

TEST_F(Saving, OnlyAPicturesOwnPlainKeyNamesItsFiles)
{
    // "v1.2" has a dot of its own, so the extension starts at the last one. "../escape" would lead
    // out of the progress folder and gets no file.
    library = Pictures({"a", "b", "v1.2", "../escape"});
    // The record inside belongs to "b", so it counts for neither picture.
    WriteRecord("a.sfs", "b");
    WriteRecord("unknown.sfs", "unknown");
    WriteText(File("b.xfs"), "");
    Launch();
    Finish("a");
    Play("v1.2", 1);
    Play("../escape", 1);

    Relaunch();
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a.cfs", "b.xfs", "unknown.sfs", "v1.2.sfs"));
    EXPECT_THAT(KeysOf(Progress().GetInProgressImages()), ElementsAre("v1.2"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "escape.sfs"));
}

TEST_F(Saving, ADamagedFileGivesAPlayableRecord)
{
    WriteText(File("a.sfs"), "damaged");
    // An empty `.sfs` gives a blank record too, but unlike a marker it does not count as progress
    // here.
    WriteText(File("x.sfs"), "");
    Launch();
    EXPECT_EQ(Record("a")->Progress, std::vector<bool>(5));
    EXPECT_EQ(Record("x")->Progress, std::vector<bool>(5));
    EXPECT_TRUE(Progress().IsStarted(library[0]));
    EXPECT_THAT(Progress().GetInProgressBookImages(), IsEmpty());
    EXPECT_EQ(Record("nobody"), nullptr);
}

TEST_F(Saving, ErasingLeavesNothingEvenOfSavesStillQueued)
{
    Launch();
    Play("a", 3);
    // The saves from `Play` have not been flushed, so some may still be waiting when everything is
    // erased.
    ProgressManager::Clear();
    Relaunch();
    EXPECT_THAT(FilesOnDisk(), IsEmpty());
}

TEST_F(Saving, TheMigrationDropsTimedProgressAndKeepsPremiumPicturesOpen)
{
    library = {Picture("timed", Kind::Timed), Picture("begun", Kind::Premium), Picture("done", Kind::Premium),
               Picture("untouched", Kind::Premium)};
    WriteRecord("timed.sfs", "timed");
    WriteRecord("begun.sfs", "begun");
    WriteText(File("done.cfs"), "");
    Launch();
    // "untouched" has no file and gets no unlock; the other two premium pictures do, one begun and
    // one finished. The relaunch shows that this was stored.
    ProgressManager::UpdateProgressForOldUsers();

    Relaunch();
    EXPECT_THAT(FilesOnDisk(), ElementsAre("begun.sfs", "done.cfs"));
    EXPECT_THAT(KeysOf(Progress().GetUnlockedBonusImages()), ElementsAre("begun", "done"));
}

} // namespace
} // namespace pelmora::test

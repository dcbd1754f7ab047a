/*
 * Checks that files and preferences survive failed writes, damage and killed processes. Writes
 * wait in a queue that reads already look into, so the tests use helpers of their own when they
 * want to know what is really on the disk. Failures are staged by putting a folder or a link where
 * a temporary file should go, and kills by forking a child that saves until it is stopped. Steps,
 * which group several changes, are first noted in a journal, and the next start carries out what a
 * journal still holds. Queue, journal and preferences are shared by the process, so the fixture
 * resets them after each test.
 */
#include "engine/io/Files.h"
#include "engine/core/Statics.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <array>
#include <thread>

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A journal of one write, laid out as the queue lays it out.
std::string JournalOfOneWrite(const std::string& path, const std::string& content)
{
    // The length is given because the zeros would otherwise end the text early.
    std::string journal("STEP\x01\0\0\0\0\0", 10);
    const auto put = [&](std::uint64_t value) {
        // Eight bytes, lowest first, whatever the byte order of the machine.
        for (int shift = 0; shift < 64; shift += 8)
            journal.push_back(char(value >> shift));
    };
    put(path.size());
    journal += path;
    put(content.size());
    journal += content;
    // FNV-1a with 64 bits over everything before it. With a correct hash, a journal made here can
    // be refused for the path in it and not as damaged.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : journal)
        hash = (hash ^ std::uint8_t(byte)) * 1099511628211ull;
    put(hash);
    return journal;
}

class FilesTest : public testing::Test
{
protected:
    void TearDown() override
    {
        Paths::CloseData();
        ResetStatics();
        // Comes last, so that nothing posted up to here is run by the next test.
        MainThread::DiscardPosted();
    }

    static void Settle()
    {
        // The order matters: a task gets its result on the main thread, by a call that is posted
        // once the queue has done the work.
        Files::Flush();
        MainThread::RunPosted();
    }

    TempFolder _folder;
};

TEST_F(FilesTest, ChangesApplyInOrderAndAreSeenWhileQueued)
{
    const auto file = _folder / "new/a";
    for (int round = 0; round < 20; ++round)
    {
        Files::Write(file, ToBytes("an older and longer text"));
        Files::Write(_folder / "new/b", {});
        // Another spelling of the same path, which has to find the write of "b" that may still be
        // queued.
        Files::Delete(_folder / "new/./b");
        // Shorter than the text before it, so leftovers of the longer one would show.
        Files::Write(file, ToBytes(std::to_string(round)));
        EXPECT_EQ(Files::ReadText(file), std::to_string(round));
        EXPECT_FALSE(Files::Exists(_folder / "new/b"));
        EXPECT_THAT(Files::List(_folder / "new/"), ElementsAre(file));
    }
    Settle();
    // Read past the queue: the last of the 20 rounds has reached the disk.
    EXPECT_EQ(ReadText(file), "19");
}

TEST_F(FilesTest, AFailedWriteSaysSoAndKeepsTheOldContent)
{
    WriteText(_folder / "save", "old");
    // The new content goes to this name first, and every write to /dev/full fails for lack of
    // room. The file itself is replaced only after that, so it keeps its old text.
    std::filesystem::create_symlink("/dev/full", _folder / "save.tmp");
    const Task<bool> written = Files::Write(_folder / "save", ToBytes("new"));
    // The result waits for the main thread, even if the write has failed by now.
    EXPECT_FALSE(written.IsDone());
    Settle();
    EXPECT_FALSE(written.Result());
    EXPECT_EQ(ReadText(_folder / "save"), "old");
    EXPECT_FALSE(Files::WriteNow(_folder / "missing/save", {}, Files::MissingFolders::Fail));
}

TEST_F(FilesTest, AKillWhileSavingLeavesOneWholeVersion)
{
    const auto file = _folder / "save";
    // Different in length and letter, so a cut or mixed file equals neither.
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(700'000, 'b')};
    WriteBytes(file, versions[0]);
    for (int round = 0; round < 10; ++round)
    {
        // The marker of the last round would let the parent go ahead before the new child has
        // saved.
        std::filesystem::remove(_folder / "started");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The condition holds in the child alone, which stays in this loop until it is killed. The
        // parent skips it.
        for (int count = 1; saver == 0; ++count)
        {
            Files::WriteNow(file, versions[count % 2]);
            if (count == 1)
                WriteText(_folder / "started", "");
        }
        while (!std::filesystem::exists(_folder / "started"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // From 0 to 2.7 ms over the rounds, so the kill strikes at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(saver, SIGKILL);
        // Once this returns the child is gone and cannot change the file during the check.
        waitpid(saver, nullptr, 0);

        const Bytes left = ReadBytes(file);
        EXPECT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
    }
}

TEST_F(FilesTest, TheDataFolderRefusesASecondGameAndAnImpossiblePlace)
{
    WriteText(_folder / "file", "");
    // A path that leads through a plain file cannot be made into a folder.
    EXPECT_THAT([&] { Paths::OpenData(_folder / "file/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));

    Paths::OpenData(_folder / "data");
    // A lock of this kind belongs to the opened file and not to the process, so a second
    // descriptor can stand in for another game.
    const FileDescriptor otherGame(_folder / "data/.lock", O_RDWR);
    EXPECT_NE(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    Paths::CloseData();
    // Closing has let go of the lock. Now the other side holds it, and opening must fail.
    ASSERT_EQ(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { Paths::OpenData(_folder / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(FilesTest, PreferencesSaveThemselvesAndKeepTheirTypes)
{
    Preferences::Open(_folder / "prefs");
    Preferences::SetInt("int", -7);
    // A float without a fraction must still come back through GetFloat.
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "a\n\"я\"");
    // The other way round than in Settle: the save is itself posted, so it has to run before there
    // is a write to flush.
    MainThread::RunPosted();
    Files::Flush();
    // Opened under another name, the values have to come from the disk and not from what is in
    // memory.
    std::filesystem::copy(_folder / "prefs", _folder / "copy");

    Preferences::Open(_folder / "copy");
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "a\n\"я\"");
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(FilesTest, DamagedPreferencesAreSetAsideAndOnlyTheNewestFewAreKept)
{
    // The first is cut short. The others are sound JSON but no objects, and count as damaged too.
    for (const char* damaged : {"{\"coins\": 5", "[]", "1", "2", "3"})
    {
        WriteText(_folder / "prefs", damaged);
        Preferences::Open(_folder / "prefs");
        // Gives the close something to save, so a fresh file is there beside those set aside.
        Preferences::SetInt("coins", 0);
        Preferences::Close();
    }
    EXPECT_EQ(ReadText(_folder / "prefs.damaged"), "3");
    EXPECT_EQ(ReadText(_folder / "prefs.damaged2"), "2");
    EXPECT_EQ(ReadText(_folder / "prefs.damaged3"), "1");
    // Five files were damaged, of which three are kept, plus the current one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 4) << "with the file itself";
}

TEST_F(FilesTest, AKeptFileHasItsPreviousContentBesideItUntilItIsDeleted)
{
    const auto file = _folder / "kept";
    // Has to be asked for by path before the writes. The file "plain" below was not named and gets
    // no copy.
    Files::KeepPreviousCopy(file);
    Files::WriteNow(file, ToBytes("1"));
    EXPECT_FALSE(std::filesystem::exists(Files::PreviousCopyOf(file)));
    Files::WriteNow(file, ToBytes("2"));
    Files::WriteNow(file, ToBytes("3"));
    EXPECT_EQ(ReadText(file), "3");
    // One version back, so the "1" is gone.
    EXPECT_EQ(ReadText(Files::PreviousCopyOf(file)), "2");

    Files::WriteNow(_folder / "plain", ToBytes("1"));
    Files::WriteNow(_folder / "plain", ToBytes("2"));
    EXPECT_FALSE(std::filesystem::exists(Files::PreviousCopyOf(_folder / "plain")));

    Files::Delete(file);
    Files::Flush();
    EXPECT_FALSE(std::filesystem::exists(file) || std::filesystem::exists(Files::PreviousCopyOf(file)));
}

TEST_F(FilesTest, AFailedStepLandsNoneOfItAndIsCarriedOutAheadOfWhatComesLater)
{
    Files::KeepJournalIn(_folder.Path());
    // No room for the journal: nothing of the step can land.
    std::filesystem::create_directory(_folder / "steps.journal.tmp");
    // Declared outside the block, because the result arrives after the step has ended.
    Task<bool> first;
    {
        // Holds the writes below back until it goes out of scope, so the braces decide when the
        // step is handed over.
        const Files::OneStep step;
        first = Files::Write(_folder / "first", ToBytes("1"));
        // A step within a step joins the outer one and does not make a second.
        const Files::OneStep joined;
        Files::Write(_folder / "second", ToBytes("2"));
        EXPECT_EQ(Files::ReadText(_folder / "first"), "1") << "held back, and seen";
        // Writing at once contradicts holding back, so it is refused inside a step.
        EXPECT_THROW(Files::WriteNow(_folder / "third", {}), std::logic_error);
    }
    const Task<bool> later = Files::Write(_folder / "later", {});
    Settle();
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(later.Result()) << "nothing lands while an earlier step is owed";
    // The step is still owed and its files are listed as if written, but "later" has failed for
    // good and is absent.
    EXPECT_THAT(Files::List(_folder.Path()), ElementsAre(_folder / "first", _folder / "second"));
    // Asks the disk itself, where nothing of the step has landed.
    EXPECT_FALSE(std::filesystem::exists(_folder / "first"));

    std::filesystem::remove(_folder / "steps.journal.tmp");
    // There is room again, and this write first carries out the owed step. That is why "second" is
    // on the disk below.
    EXPECT_TRUE(Files::WriteNow(_folder / "fourth", {}));
    EXPECT_EQ(ReadText(_folder / "second"), "2");
    EXPECT_THAT(Files::List(_folder.Path()), ElementsAre(_folder / "first", _folder / "fourth", _folder / "second"));
}

TEST_F(FilesTest, AJournalLeftByAKillIsCarriedOutAtTheNextStart)
{
    // Stops a step after its first write and then plays the next start. A text that is not empty
    // takes the place of the journal the step left.
    const auto cutShort = [&](const std::string& journal) {
        Files::KeepJournalIn(_folder.Path());
        WriteText(_folder / "a", "old a");
        WriteText(_folder / "b", "old b");
        // The second write fails once its journal is down, as a kill would stop it.
        std::filesystem::create_directory(_folder / "b.tmp");
        {
            const Files::OneStep step;
            Files::Write(_folder / "a", ToBytes("new a"));
            Files::Write(_folder / "b", ToBytes("new b"));
            Files::Delete(_folder / "gone");
        }
        // Outside the step and after it, so it must fail while the step is owed. Otherwise the
        // delete carried out later would remove a newer file.
        Files::Write(_folder / "gone", ToBytes("later")).Then(nullptr, [](bool written) { EXPECT_FALSE(written); });
        Settle();
        // Confirms that the step was really stopped between its two writes.
        ASSERT_EQ(ReadText(_folder / "a"), "new a");
        ASSERT_EQ(ReadText(_folder / "b"), "old b");
        std::filesystem::remove(_folder / "b.tmp");
        if (!journal.empty())
            WriteText(_folder / "steps.journal", journal);
        // Drops what the process remembers, as a new start would, so that the journal is the only
        // trace of the step.
        ResetStatics();
        Files::KeepJournalIn(_folder.Path());
    };

    // Gives the delete in the step something to remove.
    WriteText(_folder / "gone", "");
    cutShort({});
    EXPECT_EQ(ReadText(_folder / "a"), "new a");
    EXPECT_EQ(ReadText(_folder / "b"), "new b");
    EXPECT_FALSE(std::filesystem::exists(_folder / "gone"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "steps.journal"));

    // A damaged journal, or one that names a file elsewhere, is set aside and nothing of it is done.
    for (const std::string& damaged : {std::string("STEP\x01"), JournalOfOneWrite("../pelmora-escaped", "x")})
    {
        // The first of these is too short to be a journal. The second is whole, but its path leads
        // out of the folder.
        cutShort(damaged);
        EXPECT_EQ(ReadText(_folder / "b"), "old b");
        EXPECT_EQ(ReadText(_folder / "steps.journal.damaged"), damaged);
    }
    EXPECT_FALSE(std::filesystem::exists(_folder.Path().parent_path() / "pelmora-escaped"));
}

// Adds the means to kill a process in the middle of a step. The child sets up the journal for
// itself and the parent does so after the kill, which is what carries out the rest.
class KilledStep : public FilesTest
{
protected:
    /// Runs `play` in a process of its own, which `started` once it is under way, kills it after `delay` and lets
    /// the next start carry out what it left.
    void KillDuring(const std::function<void(const Callback& started)>& play, std::chrono::microseconds delay)
    {
        std::filesystem::remove(_folder / "started");
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
        {
            Files::KeepJournalIn(_folder.Path());
            play([&] { WriteText(_folder / "started", ""); });
            // The child must not return into the test, so it waits here for the kill if its play
            // ends.
            for (;;)
                pause();
        }
        while (!std::filesystem::exists(_folder / "started"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(delay);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        // The first call does what the journal left behind asks for. The second lets go of the
        // folder before the next round forks.
        Files::KeepJournalIn(_folder.Path());
        Files::KeepJournalIn({});
    }

    static constexpr std::array Names{"a", "b", "c"};
};

TEST_F(KilledStep, LeavesAllOfItsWritesOrNone)
{
    // The size tells the step, from 100,000 to 130,000 bytes in seven sizes, and the letter tells
    // the file. Files of equal size thus come from the same step, save for steps a multiple of
    // seven apart.
    const auto version = [](int count, char name) { return Bytes(100'000 + 5'000 * (count % 7), std::uint8_t(name)); };
    // All three begin alike, so the comparison also holds for a kill that lets nothing new land.
    for (const char* name : Names)
        WriteBytes(_folder / name, version(0, name[0]));
    for (int round = 0; round < 12; ++round)
    {
        KillDuring(
            [&](const Callback& started) {
                for (int count = 1;; ++count)
                {
                    {
                        const Files::OneStep step;
                        for (const char* name : Names)
                            Files::Write(_folder / name, version(count, name[0]));
                    }
                    Files::Flush();
                    // Reported after the first step is through, so the kill falls into one of the
                    // later ones.
                    if (count == 1)
                        started();
                }
            },
            std::chrono::microseconds(round * 1000));
        for (const char* name : {"b", "c"})
            EXPECT_EQ(ReadBytes(_folder / name).size(), ReadBytes(_folder / "a").size()) << "round " << round;
    }
}

TEST_F(KilledStep, LeavesAllOfItsDeletesOrNone)
{
    for (int round = 0; round < 12; ++round)
    {
        // Made anew each round, since a round may have deleted them: three folders of 300 files.
        for (const char* name : Names)
        {
            for (int file = 0; file < 300; ++file)
                WriteText(_folder / name / std::to_string(file), "");
        }
        KillDuring(
            [&](const Callback& started) {
                {
                    const Files::OneStep step;
                    for (const char* name : Names)
                        Files::DeleteFolderLater(_folder / name);
                }
                // Reported before the flush, so that the kill can fall among the deletes.
                started();
                Files::Flush();
            },
            std::chrono::microseconds(round * 300));
        std::size_t left = 0;
        // A folder that is gone counts as empty. Any number between 0 and 900 means that a step
        // was done in part.
        for (const char* name : Names)
            left += std::filesystem::exists(_folder / name) ? Files::ListNames(_folder / name).size() : 0;
        EXPECT_TRUE(left == 0 || left == 900) << left << " of 900 files left in round " << round;
    }
}

TEST_F(FilesTest, APreviousCopyThatCannotBeKeptNeverStopsItsFileBeingSaved)
{
    const auto file = _folder / "prefs";
    for (const auto& blocked : {Files::PreviousCopyOf(file), Files::PreviousCopyOf(file) += ".tmp"})
    {
        // A folder with something in it can be neither overwritten by a file nor removed as an
        // empty one, so this place stays blocked.
        std::filesystem::create_directories(blocked / "inside");
        // The second save is the one that finds earlier content to keep a copy of.
        for (const int coins : {5, 6})
        {
            Preferences::Open(file);
            Preferences::SetInt("coins", coins);
            Preferences::Close();
            Preferences::Open(file);
            EXPECT_EQ(Preferences::GetInt("coins"), coins) << blocked;
        }
        Preferences::Close();
        // The obstacle must not be cleared away to make room.
        EXPECT_TRUE(std::filesystem::exists(blocked / "inside"));
        std::filesystem::remove_all(blocked);
    }
}

TEST_F(FilesTest, DamagedPreferencesComeBackFromTheirPreviousCopyOrElseAreReportedLost)
{
    const auto file = _folder / "prefs";
    // Settles after each save, so two calls make two writes and the earlier value goes into the
    // previous copy.
    const auto saved = [&](int coins) {
        Preferences::SetInt("coins", coins);
        Preferences::Save();
        Settle();
    };
    // Leaves 360 in the file and 300 in its previous copy, does the damage and opens again. The
    // number that comes back tells which of the two was read, and the flag whether values were
    // lost.
    const auto reopened = [&](const std::function<void()>& damage) {
        Preferences::Open(file);
        saved(300);
        saved(360);
        Preferences::Close();
        damage();
        Preferences::Open(file);
        return std::pair{Preferences::GetInt("coins"), Preferences::LostValues()};
    };
    const auto cutShort = [](const std::filesystem::path& damaged) {
        std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    };
    // Keeps the length but puts bytes that are not text into the first name, so it is the content
    // that gives the damage away.
    const auto overwritten = [](const std::filesystem::path& damaged) {
        std::string text = ReadText(damaged);
        text.replace(2, 4, std::string("\0\xFF\0\xFF", 4));
        WriteText(damaged, text);
    };
    const auto previous = Files::PreviousCopyOf(file);

    EXPECT_EQ(reopened([&] { cutShort(file); }), std::pair(300, false));
    EXPECT_EQ(reopened([&] { overwritten(file); }), std::pair(300, false));
    // A missing file is recovered from the copy just like a damaged one.
    EXPECT_EQ(reopened([&] { std::filesystem::remove(file); }), std::pair(300, false));
    Preferences::Save();
    Settle();
    EXPECT_EQ(json::Get<int>(*json::Load(file), "coins"), 300) << "the recovered values are stored again";

    // With both damaged, nothing is left to read: the default 0 comes back and the loss is
    // reported.
    EXPECT_EQ(reopened([&] {
                  cutShort(file);
                  overwritten(previous);
              }),
              std::pair(0, true));
    Preferences::Close();
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::LostValues()) << "told at the next start again";
    // Without damage the file itself is used, which shows that 300 above did come from the copy.
    EXPECT_EQ(reopened([] {}), std::pair(360, false));
}

TEST_F(FilesTest, PreferencesThatCouldNotBeSavedAreSavedOnceThereIsRoom)
{
    Preferences::Open(_folder / "prefs");
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    Settle();
    // A folder in the place of the temporary file makes every write fail, as a full disk would.
    const auto withoutRoom = [&](int coins) {
        // Removed again before this returns, so the next save finds room.
        std::filesystem::create_directory(_folder / "prefs.tmp");
        Preferences::SetInt("coins", coins);
        Preferences::Save();
        Settle();
        std::filesystem::remove(_folder / "prefs.tmp");
    };
    // Reads the stored file anew, not the values in memory, which are ahead of it after a failed
    // save.
    const auto stored = [&] { return json::Load(_folder / "prefs").value_or(Json()); };

    withoutRoom(6);
    EXPECT_EQ(stored(), Json({{"coins", 5}}));
    // Room again: a save with nothing new, as on a pause, writes what failed.
    Preferences::Save();
    Settle();
    EXPECT_EQ(stored(), Json({{"coins", 6}}));

    // And a change is still saved in the next frame by itself.
    withoutRoom(7);
    // No call to save follows. The file must get this change together with the 7 that failed
    // before.
    Preferences::SetInt("hints", 1);
    Settle();
    EXPECT_EQ(stored(), Json({{"coins", 7}, {"hints", 1}}));
}

TEST_F(FilesTest, ErasedDataStaysErased)
{
    Preferences::Open(_folder / "prefs");
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    // Left in the queue along with the save above, so writes from before the erasing may still be
    // under way when it begins.
    Files::Write(_folder / "Progress/a", {});

    // Comes before the deletes, so that neither the later writes nor the save on closing can bring
    // a file back behind them.
    Files::BlockWrites();
    Preferences::DeleteAll();
    Files::DeleteFolder(_folder / "Progress");
    Preferences::SetInt("coins", 6);
    Files::Write(_folder / "Progress/b", {});
    Preferences::Close();
    EXPECT_TRUE(std::filesystem::is_empty(_folder.Path()));
}

} // namespace
} // namespace pelmora::test

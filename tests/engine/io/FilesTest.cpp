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

#include <thread>

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test
{
protected:
    void TearDown() override
    {
        Paths::CloseData();
        ResetStatics();
        MainThread::DiscardPosted();
    }

    static void Settle()
    {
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
        Files::Delete(_folder / "new/./b");
        Files::Write(file, ToBytes(std::to_string(round)));
        EXPECT_EQ(Files::ReadText(file), std::to_string(round));
        EXPECT_FALSE(Files::Exists(_folder / "new/b"));
        EXPECT_THAT(Files::List(_folder / "new/"), ElementsAre(file));
    }
    Settle();
    EXPECT_EQ(ReadText(file), "19");
}

TEST_F(FilesTest, AFailedWriteSaysSoAndKeepsTheOldContent)
{
    WriteText(_folder / "save", "old");
    std::filesystem::create_symlink("/dev/full", _folder / "save.tmp");
    const Task<bool> written = Files::Write(_folder / "save", ToBytes("new"));
    EXPECT_FALSE(written.IsDone());
    Settle();
    EXPECT_FALSE(written.Result());
    EXPECT_EQ(ReadText(_folder / "save"), "old");
    EXPECT_FALSE(Files::WriteNow(_folder / "missing/save", {}, Files::MissingFolders::Fail));
}

TEST_F(FilesTest, AKillWhileSavingLeavesOneWholeVersion)
{
    const auto file = _folder / "save";
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(700'000, 'b')};
    WriteBytes(file, versions[0]);
    for (int round = 0; round < 10; ++round)
    {
        std::filesystem::remove(_folder / "started");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int count = 1; saver == 0; ++count)
        {
            Files::WriteNow(file, versions[count % 2]);
            if (count == 1)
                WriteText(_folder / "started", "");
        }
        while (!std::filesystem::exists(_folder / "started"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Bytes left = ReadBytes(file);
        EXPECT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
    }
}

TEST_F(FilesTest, TheDataFolderRefusesASecondGameAndAnImpossiblePlace)
{
    WriteText(_folder / "file", "");
    EXPECT_THAT([&] { Paths::OpenData(_folder / "file/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));

    Paths::OpenData(_folder / "data");
    const FileDescriptor otherGame(_folder / "data/.lock", O_RDWR);
    EXPECT_NE(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    Paths::CloseData();
    ASSERT_EQ(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { Paths::OpenData(_folder / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(FilesTest, PreferencesSaveThemselvesAndKeepTheirTypes)
{
    Preferences::Open(_folder / "prefs");
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "a\n\"я\"");
    MainThread::RunPosted();
    Files::Flush();
    std::filesystem::copy(_folder / "prefs", _folder / "copy");

    Preferences::Open(_folder / "copy");
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "a\n\"я\"");
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(FilesTest, DamagedPreferencesAreSetAsideAndOnlyTheNewestFewAreKept)
{
    for (const char* damaged : {"{\"coins\": 5", "[]", "1", "2", "3"})
    {
        WriteText(_folder / "prefs", damaged);
        Preferences::Open(_folder / "prefs");
        Preferences::SetInt("coins", 0);
        Preferences::Close();
    }
    EXPECT_EQ(ReadText(_folder / "prefs.damaged"), "3");
    EXPECT_EQ(ReadText(_folder / "prefs.damaged2"), "2");
    EXPECT_EQ(ReadText(_folder / "prefs.damaged3"), "1");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 4) << "with the file itself";
}

TEST_F(FilesTest, AKeptFileHasItsPreviousContentBesideItUntilItIsDeleted)
{
    const auto file = _folder / "kept";
    Files::KeepPreviousCopy(file);
    Files::WriteNow(file, ToBytes("1"));
    EXPECT_FALSE(std::filesystem::exists(Files::PreviousCopyOf(file)));
    Files::WriteNow(file, ToBytes("2"));
    Files::WriteNow(file, ToBytes("3"));
    EXPECT_EQ(ReadText(file), "3");
    EXPECT_EQ(ReadText(Files::PreviousCopyOf(file)), "2");

    Files::WriteNow(_folder / "plain", ToBytes("1"));
    Files::WriteNow(_folder / "plain", ToBytes("2"));
    EXPECT_FALSE(std::filesystem::exists(Files::PreviousCopyOf(_folder / "plain")));

    Files::Delete(file);
    Files::Flush();
    EXPECT_FALSE(std::filesystem::exists(file) || std::filesystem::exists(Files::PreviousCopyOf(file)));
}

TEST_F(FilesTest, OnceAChangeOfAStepHasFailedTheRestOfItAreSkipped)
{
    std::filesystem::create_directory(_folder / "first.tmp");
    {
        const Files::OneStep step;
        EXPECT_FALSE(Files::WriteNow(_folder / "first", ToBytes("1")));
        const Files::OneStep joined;
        EXPECT_FALSE(Files::WriteNow(_folder / "second", {}));
    }
    EXPECT_TRUE(Files::WriteNow(_folder / "third", {}));
    {
        const Files::OneStep step;
        EXPECT_TRUE(Files::WriteNow(_folder / "fourth", {}));
    }
    EXPECT_THAT(Files::List(_folder.Path()), ElementsAre(_folder / "fourth", _folder / "third"));
}

TEST_F(FilesTest, APreviousCopyThatCannotBeKeptNeverStopsItsFileBeingSaved)
{
    const auto file = _folder / "prefs";
    for (const auto& blocked : {Files::PreviousCopyOf(file), Files::PreviousCopyOf(file) += ".tmp"})
    {
        std::filesystem::create_directories(blocked / "inside");
        for (const int coins : {5, 6})
        {
            Preferences::Open(file);
            Preferences::SetInt("coins", coins);
            Preferences::Close();
            Preferences::Open(file);
            EXPECT_EQ(Preferences::GetInt("coins"), coins) << blocked;
        }
        Preferences::Close();
        EXPECT_TRUE(std::filesystem::exists(blocked / "inside"));
        std::filesystem::remove_all(blocked);
    }
}

TEST_F(FilesTest, DamagedPreferencesComeBackFromTheirPreviousCopyOrElseAreReportedLost)
{
    const auto file = _folder / "prefs";
    const auto saved = [&](int coins) {
        Preferences::SetInt("coins", coins);
        Preferences::Save();
        Settle();
    };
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
    const auto overwritten = [](const std::filesystem::path& damaged) {
        std::string text = ReadText(damaged);
        text.replace(2, 4, std::string("\0\xFF\0\xFF", 4));
        WriteText(damaged, text);
    };
    const auto previous = Files::PreviousCopyOf(file);

    EXPECT_EQ(reopened([&] { cutShort(file); }), std::pair(300, false));
    EXPECT_EQ(reopened([&] { overwritten(file); }), std::pair(300, false));
    EXPECT_EQ(reopened([&] { std::filesystem::remove(file); }), std::pair(300, false));
    Preferences::Save();
    Settle();
    EXPECT_EQ(json::Get<int>(*json::Load(file), "coins"), 300) << "the recovered values are stored again";

    EXPECT_EQ(reopened([&] {
                  cutShort(file);
                  overwritten(previous);
              }),
              std::pair(0, true));
    Preferences::Close();
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::LostValues()) << "told at the next start again";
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
        std::filesystem::create_directory(_folder / "prefs.tmp");
        Preferences::SetInt("coins", coins);
        Preferences::Save();
        Settle();
        std::filesystem::remove(_folder / "prefs.tmp");
    };
    const auto stored = [&] { return json::Load(_folder / "prefs").value_or(Json()); };

    withoutRoom(6);
    EXPECT_EQ(stored(), Json({{"coins", 5}}));
    // Room again: a save with nothing new, as on a pause, writes what failed.
    Preferences::Save();
    Settle();
    EXPECT_EQ(stored(), Json({{"coins", 6}}));

    // And a change is still saved in the next frame by itself.
    withoutRoom(7);
    Preferences::SetInt("hints", 1);
    Settle();
    EXPECT_EQ(stored(), Json({{"coins", 7}, {"hints", 1}}));
}

TEST_F(FilesTest, ErasedDataStaysErased)
{
    Preferences::Open(_folder / "prefs");
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    Files::Write(_folder / "Progress/a", {});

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

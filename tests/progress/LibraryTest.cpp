/*
 * Checks how the progress service turns a flat list of pictures and a document of collections into
 * ordered lists, a daily calendar and suggestions for what to play next. A test fills `library`,
 * `books` and `remote` and then launches; a later change to `library` takes effect through
 * `UpdateLibrary`. `Play` and `Finish` make the progress against which the lists are read. The
 * collection tests share one document, which their fixture launches in its constructor.
 */
#include "progress/ProgressTest.h"

#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "progress/daily/DailyLibrary.h"

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Library : public ProgressTest
{
public:
    /// Keys look like "0630-2".
    void AddDaily(int month, int firstDay, int lastDay, std::vector<int> slots = {1, 2, 3, 4, 5})
    {
        for (int day = firstDay; day <= lastDay; ++day)
        {
            for (const int slot : slots)
            {
                const DateTime date(2022, month, day);
                // Pictures go in by the order of `slots`, so {3, 1} puts "0630-3" ahead of
                // "0630-1" and leaves the sorting to the calendar.
                library.push_back(Picture(date.ToString("MMdd-") + std::to_string(slot), Kind::Daily));
                library.back()->dailydate = date.ToString("yyyy-MM-dd");
                library.back()->daily_index = slot;
            }
        }
    }

    // Asked for anew on each call, because an update of the library puts another calendar in
    // place.
    DailyLibrary& Calendar() { return *Progress().GetDailyLibrary(); }
};

TEST_F(Library, SortsPicturesByKindAndAddsPreorderedOnesThatItLacks)
{
    // "a" stands here twice, as two objects: the list shows it once, and a lookup by key gives the
    // later object.
    library = {Picture("a"), Picture("gift", Kind::Bonus), Picture("day", Kind::Daily), Picture("t", Kind::Timed),
               Picture("a")};
    remote["tutorial_type"] = "0";
    // The empty entry, the trailing comma and the second "t" are passed over, and "tutorial" moves
    // to the front.
    remote["picture_order"] = R"("t", "late",, "tutorial", "t",)";
    Launch();

    EXPECT_THAT(Progress().GetPreOrderList(), ElementsAre("tutorial", "t", "late"));
    EXPECT_THAT(KeysOf(Progress().GetAllImages()), ElementsAre("a", "t", "tutorial", "late"));
    EXPECT_THAT(KeysOf(Progress().GetAllBonusImages()), ElementsAre("gift"));
    EXPECT_EQ(Progress().GetLevelInfo("a"), library.back());
    EXPECT_TRUE(Progress().IsImageContains("day"));
}

TEST_F(Library, ADaysPicturesOpenOnceTheDayHasComeAndIsUnblocked)
{
    remote["picture_order_for_premium_levels"] = R"({"0": ["a", "missing"], "1": ["b"], "2": ["c"]})";
    Launch();
    EXPECT_THAT(Progress().GetPreOrderList(), ElementsAre("a", "missing"));

    // The skips add up: half a day before the launch, then 1.5, 10.5 and again 10.5 days after it.
    // The library is handed over each time so that the lists are made for the new date and
    // setting.
    const auto shownAfter = [&](double days, int unblocked) {
        Clock::Skip(TimeSpan::FromDays(days));
        Preferences::SetInt("last_unblocked_day", unblocked);
        Progress().UpdateLibrary(library);
        return KeysOf(Progress().GetAllImages());
    };
    EXPECT_THAT(shownAfter(-0.5, 2), ElementsAre("a"));
    EXPECT_THAT(shownAfter(2, 2), ElementsAre("a", "b"));
    // Day 2 is long past, but with 0 as the last unblocked day just the picture of day 0 shows.
    EXPECT_THAT(shownAfter(9, 0), ElementsAre("a"));
    EXPECT_THAT(shownAfter(0, 9), ElementsAre("a", "b", "c"));
}

TEST_F(Library, OffersUntouchedPicturesAheadThenEarlierOnesThenStartedOnes)
{
    library = Pictures({"a", "done", "b", "begun", "hard", "c", "d"});
    library[4]->hard_mode = true;
    library[0]->categories = library[6]->categories = {"Sea animals"};
    Launch();
    Finish("done");
    Play("begun", 1);

    struct Case
    {
        std::string category;
        LevelInfoPtr current;
        int count;
        bool regularOnly;
        Keys offered;
    };
    // With "b" current, the untouched pictures behind it come first, then the list from its start
    // up to "b" itself, then "begun", which lies ahead but is started. With "d" current nothing
    // lies ahead, and "begun" keeps its library place before "c". No current picture counts as
    // standing on the first one, so "a" is skipped; an unknown one counts as standing before it.
    // "done" is not offered, and a count of 9 yields the six there are.
    const Case cases[]{{"All", library[2], 9, false, {"hard", "c", "d", "a", "b", "begun"}},
                       {"", library[2], 1, true, {"c"}},
                       {"", library[6], 3, true, {"a", "b", "begun"}},
                       {"", nullptr, 2, false, {"b", "hard"}},
                       {"", Picture("stranger"), 1, false, {"a"}},
                       {"animals", library[2], 3, false, {"d", "a"}},
                       {"", library[0], 0, false, {}}};
    for (const Case& each : cases)
        EXPECT_EQ(
            KeysOf(Progress().GetNextImagesFromCategory(each.category, each.current, each.count, each.regularOnly)),
            each.offered);
    EXPECT_THAT(KeysOf(Progress().GetImagesFromCategory("Sea")), ElementsAre("a", "d"));
    // "d" is untouched and in "Sea animals", yet the lower-case "sea" finds nothing.
    EXPECT_EQ(Progress().GetNearestRegularLevel(library[0], "sea"), nullptr);
}

TEST_F(Library, NewPicturesAreThoseNeverPlayedAndTheTotalLeavesOutTheTutorial)
{
    library = Pictures({"tutorial", "done", "replayed", "begun", "new", "old"});
    for (const LevelInfoPtr& picture : library)
        picture->NewImage = picture->Key() != "old";
    Launch();
    for (const char* key : {"tutorial", "done", "replayed"})
        Finish(key);
    // The reset takes "replayed" out of the finished pictures but does not make it new again.
    Progress().DeleteImageProgress(library[2]);
    Play("begun", 1);

    EXPECT_THAT(Progress().GetNewImagesList(), ElementsAre("new"));
    // Of three finishes, the tutorial is left out and "replayed" was reset, which leaves "done".
    // This first call must come before "old" is finished, since it fixes the number.
    EXPECT_EQ(Progress().TotalFinishedLevels(), 1);
    Finish("old");
    EXPECT_EQ(Progress().TotalFinishedLevels(), 1) << "counted once, then kept by whoever sets it";
}

TEST_F(Library, TheCalendarRunsUntilThePicturesDo)
{
    AddDaily(6, 1, 29);
    AddDaily(6, 30, 30, {3, 1});
    // No picture is added for August, so the calendar has a gap between two full months.
    AddDaily(7, 1, 31, {1});
    AddDaily(9, 1, 30);
    Launch();

    EXPECT_THAT(KeysOf(Calendar().Item(2022, 6)->Item(30)), ElementsAre("0630-1", "0630-3"));
    // The number is the zero-based place within the day, not the slot: slot 3 is the second of two
    // pictures and gives 1.
    EXPECT_EQ(Progress().GetLevelNumber(DateTime(2022, 6, 30), Picture("0630-3")), 1);
    EXPECT_TRUE(Calendar().ContainsDayPictures(DateTime(2022, 7, 31)));
    EXPECT_TRUE(Calendar().ContainsMonthPictures(DateTime(2022, 8, 1)));
    EXPECT_FALSE(Calendar().ContainsMonthPictures(DateTime(2022, 9, 1))) << "an empty month ends it";
    EXPECT_FALSE(Calendar().ContainsDayPictures(DateTime(2022, 9, 1)));

    // A new library replaces the calendar, and a month held from before is emptied.
    const auto june = Calendar().Item(2022, 6);
    // Dates written as yyyy-MM-dd sort as text in calendar order, so this keeps 1 to 10 June.
    std::erase_if(library, [](const LevelInfoPtr& picture) { return picture->dailydate > "2022-06-10"; });
    Progress().UpdateLibrary(library);
    // The first of June is still in the library, but the old month object is not filled again.
    EXPECT_FALSE(june->ContainsKey(1));
    EXPECT_THAT(KeysOf(Calendar().Item(2022, 6)->Item(10)),
                ElementsAre("0610-1", "0610-2", "0610-3", "0610-4", "0610-5"));
    EXPECT_FALSE(Calendar().ContainsDayPictures(DateTime(2022, 6, 11)));
}

TEST_F(Library, ADayIsCompleteWhenAllOfItsPicturesAre)
{
    AddDaily(6, 1, 1, {1, 2});
    // The second of June stays empty and does not end the month. June stops at the 10th, though,
    // and July stays out of the calendar although each of its days has pictures.
    AddDaily(6, 3, 10, {1});
    AddDaily(7, 1, 31);
    Launch();
    const DateTime first(2022, 6, 1);
    const auto june = Calendar().Item(2022, 6);
    EXPECT_FALSE(june->ContainsKey(11) || Calendar().ContainsMonthPictures(DateTime(2022, 7, 1)));

    Finish("0601-1");
    Finish("0610-1");
    EXPECT_EQ(Calendar().GetNextDailyLevel(first)->Key(), "0601-2");
    // The 10th had one picture and is complete; the 1st still lacks its second.
    EXPECT_EQ(june->CompletedDaysCount(), 1);

    Progress().CompleteAllLevels();
    EXPECT_EQ(Calendar().GetNextDailyLevel(first), nullptr);
    EXPECT_EQ(june->CompletedDaysCount(), 9) << "a day without pictures does not count";
    // Nine of June's thirty days have pictures, so finishing them all does not complete the month.
    EXPECT_FALSE(june->IsCompleted());
}

class Collections : public ProgressTest
{
public:
    // Launches here, so a test of this fixture starts with the services running and can prepare
    // files or settings just for a relaunch.
    Collections()
    {
        library.push_back(Picture("gift", Kind::Bonus));
        // "f?" has no key and is not counted among the pictures of "farm"; "bare" has no pictures
        // at all; "lost" has no key of its own, and its pictures cannot be looked up.
        books = Books(R"({
            "sea":  {"key": "sea", "priority": "1", "images": {"s1": {"key": "s1"}, "s2": {"key": "s2"}},
                     "reward": {"sr": {"key": "sr"}}},
            "farm": {"key": "farm", "priority": "5", "images": {"f1": {"key": "f1"}, "f2": {"key": "f2"}, "f?": {}}},
            "bare": {"key": "bare", "priority": "5"},
            "lost": {"images": {"l1": {"key": "l1"}}, "reward": {"lr": {"key": "lr"}}}})");
        Launch();
    }

    std::string Invitation()
    {
        const BookImageInfoPtr picture = Await(Progress().GetNotStartBookLevel());
        return picture ? picture->Key() : "none";
    }
};

TEST_F(Collections, AreSortedByPriorityAndSurviveMissingParts)
{
    // The higher priority comes first, and "farm" and "bare", equal at 5, keep the order of the
    // document.
    EXPECT_THAT(Keys({"farm", "bare", "sea"}), testing::ElementsAreArray(books->Books.Keys().data(), 3));
    EXPECT_EQ(Progress().GetBookFromImageInfo(Progress().GetLevelInfo("sr"))->Key(), "sea");
    EXPECT_EQ(Progress().GetLevelInfo("l1"), nullptr);
    EXPECT_EQ(Await(Progress().GetBookProgressDataAsync(Progress().GetBookFromName("farm"))).ImagesCount(), 2);
    // With no picture left to finish, "bare" counts as finished here, while the asynchronous query
    // below leaves it out.
    EXPECT_THAT(KeysOf(Progress().GetFinishedBooks()), ElementsAre("bare"));
    EXPECT_THAT(Await(Progress().GetFinishedBooksAsync(books)).Keys(), IsEmpty());
    EXPECT_THAT(Progress().GetOpenRewardLevel(), IsEmpty());
}

TEST_F(Collections, FinishingAllPicturesOpensTheReward)
{
    const LevelInfoPtr first = Progress().GetLevelInfo("s1");
    Finish("s1");
    EXPECT_THAT(KeysOf(Progress().GetNextImages(first, 1)), ElementsAre("s2"));
    EXPECT_THAT(KeysOf(Await(Progress().GetInProgressBooks(books)).Keys()), ElementsAre("sea"));
    EXPECT_EQ(Await(Progress().GetBookProgressDataAsync(Progress().GetBookFromName("sea"))).GetActualImage()->Key(),
              "s2");
    EXPECT_FALSE(Progress().IsCompletedBook("sea"));

    Finish("s2");
    // "a" is no bonus picture and "withdrawn" is in no list, so the category below shows neither
    // of them.
    for (const char* key : {"a", "gift", "sr", "withdrawn"})
        Progress().UnlockLevel(key, "test");
    Relaunch();
    EXPECT_TRUE(Progress().IsCompletedBook("sea"));
    EXPECT_THAT(Progress().GetNextImages(first, 1), IsEmpty());
    EXPECT_THAT(KeysOf(Progress().GetImagesFromCategory("Bonus")), ElementsAre("gift", "sr"));
}

TEST_F(Collections, TheInvitationPrefersTheCollectionPlayedLast)
{
    EXPECT_EQ(Invitation(), "none");
    Progress().UnlockBook("sea");
    EXPECT_EQ(Invitation(), "s1");
    Progress().UnlockBook("farm");
    EXPECT_EQ(Invitation(), "f2");

    // "s1" is finished and then reset, so it is not offered again although the setting names it as
    // played last. Its neighbour "s2" is, until that is begun too and "sea" has no untouched
    // picture left.
    Finish("s1");
    Progress().DeleteBookImageProgress(Progress().GetLevelInfo("s1"));
    Preferences::SetString("s_LastSaveBookLevel", "s1");
    EXPECT_EQ(Invitation(), "s2");
    Play("s2", 1);
    EXPECT_EQ(Invitation(), "f2");
}

} // namespace
} // namespace pelmora::test

/*
 * Checks that a list with a small pool of cells shows a long run of records without gaps or
 * misplaced cells. Make builds the list, Show fills it and lets a frame pass, and IsWhole then
 * compares the cells in the tree with the places that TopOf works out. TopOf relies on columns and
 * firstSlot, which Make and Show set, so they have to run in that order.
 */
#include "engine/canvas/input/ScrollView.h"
#include "support/EngineTest.h"
#include "ui/lists/BaseDynamicLibrary.h"

namespace pelmora
{
namespace
{

struct Numbered
{
    const std::string& Key() const { return key; }

    std::string key;
    int index;
};

// Info doubles as the mark of use: Deactivate clears it, and IsWhole skips cells without it.
struct NumberCell : BaseInfoView<Numbered>
{
    void Init(std::shared_ptr<Numbered> info) override { Info = std::move(info); }
    void Activate(int) override {}
    void Deactivate() override { Info = nullptr; }
};

struct NumberList : BaseDynamicLibrary<Numbered, NumberCell>
{
    // Either pool makes seven rows: 14 cells in two columns, or 7 in the single column that an
    // aspect gives.
    NumberList(ListSettings settings, std::optional<float> aspect)
        : BaseDynamicLibrary(MakeCell<NumberCell>, {.poolSize = aspect ? 7 : 14, .tileAspect = aspect}, settings)
    {}
};

struct RecyclingListTest : test::EngineTest
{
    void Make(float topOffset, std::optional<float> aspect = {})
    {
        Root().DestroyChildren();
        list = Root().AddChild<NumberList>("List", ListSettings{.topOffset = topOffset}, aspect);
        columns = aspect ? 1 : 2;
    }

    void Show(int count, std::string startKey = {}, bool freeSlot = false)
    {
        std::vector<std::shared_ptr<Numbered>> records;
        for (int i = 0; i < count; ++i)
            records.emplace_back(new Numbered{std::to_string(i), i});
        firstSlot = freeSlot ? 1 : 0;
        list->Initialize(std::move(records), {}, std::move(startKey), false, freeSlot);
        Step();
    }

    /// Where the top edge of a record's cell belongs in the scroll content.
    float TopOf(int index) const
    {
        // The integer division gives the row. With two columns and a free slot, record 0 is in
        // slot 1, row 0, and record 1 in slot 2, row 1.
        return list->Header().Height() + list->CellSize().y * ((index + firstSlot) / columns);
    }

    /// Every record whose row is in view has a cell, and every cell is where its record belongs.
    testing::AssertionResult IsWhole() const
    {
        std::set<int> shown;
        for (const NumberCell* cell : list->GetNode().GetAllInChildren<NumberCell>())
        {
            if (!cell->Info)
                continue;
            const int index = cell->Info->index;
            // Cells lie at negative y, so a well-placed one adds up to 0 with TopOf. An index past
            // the end is a leftover from a longer list.
            if (index >= std::ssize(list->Infos()) || std::abs(cell->GetNode().Position().y + TopOf(index)) > 1)
                return testing::AssertionFailure() << "record " << index << " is out of place";
            shown.insert(index);
        }
        const float top = list->Scroll().Content().Position().y;
        for (int index = 0; index < std::ssize(list->Infos()); ++index)
        {
            // A row that has only its last 33 units or less below the top edge may be blank.
            const bool inView =
                TopOf(index) < top + list->GetNode().Height() && TopOf(index) + list->CellSize().y - 33 > top;
            if (inView && !shown.contains(index))
                return testing::AssertionFailure() << "record " << index << " is blank at " << top;
        }
        return testing::AssertionSuccess();
    }

    Ref<NumberList> list;
    int columns = 2;
    int firstSlot = 0;
};

TEST_F(RecyclingListTest, NoCellIsBlankOrWrongAfterFlingsJumpsAndResizes)
{
    const std::tuple<float, std::optional<float>, bool> shapes[]{{12, {}, false}, {1100, {}, true}, {12, 1.6f, false}};
    for (const auto& [topOffset, aspect, freeSlot] : shapes)
    {
        Make(topOffset, aspect);
        Show(10'000, {}, freeSlot);
        for (const float end : {2200.0f, 2200.0f, 100.0f})
        {
            Fling({500, 1200}, {500, end});
            // Checked on each frame, since a cell may be blank for just one.
            for (int frame = 0; frame < 40; ++frame, Step())
                ASSERT_TRUE(IsWhole());
        }
        // 10,000 records in two columns are about 5,000 rows, so 0.5 to 0.499 is a hop of some
        // five rows, while the other moves cross a thousand or more.
        for (const float position : {0.0f, 0.5f, 0.499f, 1.0f, 0.2f})
        {
            list->Scroll().SetNormalizedPosition({0, position});
            Step();
            ASSERT_TRUE(IsWhole());
        }
        // Ending on ReferenceSize gives the next shape the same start.
        for (const Vec2 size : {Vec2{768, 1024}, ReferenceSize})
        {
            Resize(size);
            Step();
            ASSERT_TRUE(IsWhole());
        }
        list->MoveToTop();
        EXPECT_EQ(list->Scroll().Content().Position().y, 0);
        EXPECT_TRUE(IsWhole());
    }
}

TEST_F(RecyclingListTest, ItStartsAtAKeyAndAShorterListLeavesNothingBehind)
{
    Make(0);
    Node& empty = Root().AddChild("Empty");
    list->SetEmptyState(empty);

    Show(100, "41");
    EXPECT_NEAR(list->Scroll().Content().Position().y, TopOf(41) - 33, 1);
    EXPECT_TRUE(IsWhole());

    for (const int count : {13, 3, 0})
    {
        // Key "12" is the last record of 13 and is absent from the shorter lists, which must cope
        // with that.
        Show(count, "12");
        EXPECT_TRUE(IsWhole());
        EXPECT_EQ(empty.IsActive(), count == 0);
    }
}

} // namespace
} // namespace pelmora

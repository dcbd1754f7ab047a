/*
 * Decodes stored levels from fixture bytes and follows one from reading to disposal. Decode gives
 * a shared Level, or a null pointer for bytes that are refused. The picture tests go on from
 * there: PreparePictures may run first, InitLevel makes both textures available, and
 * Renderer::Draw then uploads them over several frames.
 */
#include "play/level/Level.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "foundation/files/Serializer.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

using Levels = EngineTest;

namespace
{

std::shared_ptr<Level> Decode(ByteView bytes)
{
    return Serializer::Deserialize<std::shared_ptr<Level>>(bytes);
}

} // namespace

TEST_F(Levels, AreReadFromTheFilesOfAnotherWriter)
{
    using Circles = std::vector<std::array<float, 3>>;
    const std::map<std::string, Circles> samples{
        {"flat", {{-3, 2, 0.6f}, {0, 0, 0.61f}, {3, 2, 0.8f}, {-3, -2, 1}, {3, -2, 2}}},
        {"farm",
         {{1.68f, -2.69f, 0.56f},
          {4.69f, -3.98f, 0.53f},
          {1.48f, -4.09f, 0.47f},
          {2.59f, -1.18f, 0.84f},
          {4.02f, 3.42f, 0.63f}}}};

    for (const auto& [key, expected] : samples)
    {
        const auto level = Decode(ReadBytes(Fixture(key + ".level")));
        // Ends the test on a null level, which the lines below would dereference.
        ASSERT_TRUE(level) << key;
        EXPECT_EQ(level->ToString(), "Key = " + key + ", _zones count = 5, Resolution = [1425:951]");

        Circles circles;
        for (const auto& zone : level->Zones())
            circles.push_back({zone->LocalPosition().x, zone->LocalPosition().y, zone->Radius()});
        EXPECT_EQ(circles, expected);
    }
}

TEST_F(Levels, AreRefusedWhenForeignOrCutShort)
{
    EXPECT_FALSE(Decode(ReadBytes(Fixture("foreign-class.level"))));
    EXPECT_FALSE(Decode(ReadBytes(Fixture("farm.preview"))));

    const Bytes whole = ReadBytes(Fixture("flat.level"));
    // Tries each strict prefix, from no bytes to one short of the whole file.
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_FALSE(Decode(ByteView(whole).first(length))) << length;
}

TEST_F(Levels, HaveBothPicturesAtOnceWhetherDecodedAheadOrNot)
{
    for (const bool ahead : {false, true})
    {
        const auto level = Decode(ReadBytes(Fixture("farm.level")));
        if (ahead)
            level->PreparePictures();
        level->InitLevel();
        EXPECT_EQ(level->Texture1().Name(), "farm_1");
        EXPECT_EQ(level->Texture2().Width(), 1425);

        // A second handle to the picture, which must turn false too: holding a copy does not keep
        // the texture alive past Dispose.
        const Texture shown = level->Texture2();
        level->Dispose();
        EXPECT_FALSE(shown);
        EXPECT_EQ(level->Key(), "");
    }
}

TEST_F(Levels, AreTakenUpByTheRendererAStepAFrameFromTheFrameAfterTheyAreMade)
{
    const auto level = Decode(ReadBytes(Fixture("farm.level")));
    level->PreparePictures();
    Renderer renderer(WindowSettings{.offscreen = true});
    DrawList list;
    list.Reset({450, 800});

    level->InitLevel();
    // Shares its frame with InitLevel and is not counted. An upload that began here would make the
    // count below 3 instead of 4.
    renderer.Draw(list);
    int frames = 0;
    // The limit of 10 ends the loop if the pictures never upload, and the count then fails the
    // check.
    for (; frames < 10 && !level->ArePicturesUploaded(); ++frames)
    {
        Step();
        renderer.Draw(list);
    }
    // A frame to make the room of each and one to fill it.
    EXPECT_EQ(frames, 4);
}

} // namespace pelmora::test

/*
 * Checks how the loaders, binary records and serializers treat good, missing, damaged and
 * overlapping files. The tests write into the data directory, often byte by byte, and read back
 * through the interface under test; Await waits for the result of an asynchronous call. Failure
 * takes several forms here, such as an empty optional, false, a fallback value, an empty value or
 * an exception, and much of what is checked is which call uses which.
 */
#include "engine/io/Paths.h"
#include "foundation/files/LoadingBinary.h"
#include "foundation/files/LoadingLocal.h"
#include "foundation/files/LoadingRequest.h"
#include "foundation/files/LoadingStreaming.h"
#include "foundation/files/Serialization.h"
#include "foundation/files/SerializerAsync.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace pelmora::test
{

using testing::ElementsAre;
using Loaders = EngineTest;
using RecordFiles = EngineTest;
using Serializers = EngineTest;

namespace
{

struct Note : IBinaryFormatData
{
    explicit Note(std::string words = {}) : text(std::move(words)) {}

    std::uint8_t version() const override { return 1; }
    void Load(BinaryReader& reader) override { text = reader.ReadString(); }

    void Save(BinaryWriter& writer) const override
    {
        writer.WriteString(text);
        // The throw comes after the string is written, so the save fails with output already under
        // way.
        if (text == "unwritable")
            throw std::runtime_error(text);
    }

    std::string text;
};

} // namespace

TEST_F(Loaders, TellAMissingFileFromAnEmptyOne)
{
    WriteText(DataDir() / "empty", "");
    // FF FE marks UTF-16 with the low byte first; the letters 0x68 and 0xE9 follow. Loaded as a
    // string they come back as "hé" in UTF-8.
    WriteBytes(DataDir() / "wide", Bytes{0xFF, 0xFE, 'h', 0, 0xE9, 0});

    // An empty file gives an optional holding no bytes, which differs from the nullopt of a
    // missing file.
    EXPECT_EQ(LoadingLocal::LoadFileBytes("empty"), Bytes());
    EXPECT_EQ(Await(LoadingLocal::LoadFileBytesAsync("missing")), std::nullopt);
    EXPECT_EQ(Await(LoadingLocal::LoadFileStringAsync("wide")), "hé");
    EXPECT_EQ(LoadingLocal::LoadFileBytes(Fixture("flat.level")), ReadBytes(Fixture("flat.level")));
    // Result is read with no Await, so an empty name has to be answered before the call returns.
    EXPECT_EQ(LoadingLocal::LoadFileStringAsync("").Result(), std::nullopt) << "at once";

    Paths::SetPackaged(DataDir());
    EXPECT_EQ(Await(LoadingStreaming::LoadFileString("wide")), "hé");
    EXPECT_EQ(Await(LoadingStreaming::LoadFileBytes("missing")), std::nullopt);
}

TEST_F(Loaders, NeverTakeAnErrorPageForTheFile)
{
    LoopbackServer server;
    server.Serve("/good", {.body = "content"});
    server.Serve("/bad", {.body = "Not found", .status = 404});

    EXPECT_EQ(Await(LoadingRequest::LoadFileStringAsync(server.Url("/good"))), "content");
    // The server does send a body with the 404, and it must not be passed on as content.
    EXPECT_EQ(Await(LoadingRequest::LoadFileStringAsync(server.Url("/bad"))), std::nullopt);

    bool answered = false;
    // With an empty address the callback has to run, with no body, before the call returns;
    // nothing here waits for it.
    LoadingRequest::LoadWebRequest("", [&](const std::optional<Bytes>& body) { answered = !body; });
    EXPECT_TRUE(answered);
}

TEST_F(RecordFiles, FieldsHaveTheirFixedEncodings)
{
    // 130 is above 127, so the length before the text needs two bytes.
    const std::string text(130, 'x');
    ASSERT_TRUE(Await(LoadingBinary::SaveBinary("record", [&](BinaryWriter& writer) {
        writer.WriteBoolean(true);
        writer.WriteInt32(-2);
        writer.WriteInt64(0x0100000000000002);
        writer.WriteSingle(1);
        writer.WriteString(text);
    })));

    // Numbers are stored low byte first: -2 is FE FF FF FF, and 1.0f, which is 0x3F800000, ends in
    // 80 3F. The length 130 is 1 * 128 + 2, written seven bits at a time from the low end: 2 with
    // the top bit set for "more follows" (0x82), then 1.
    Bytes expected{1, 0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0x80, 0x3F, 0x82, 1};
    expected.resize(expected.size() + text.size(), 'x');
    EXPECT_EQ(ReadBytes(DataDir() / "record"), expected);

    EXPECT_TRUE(Await(LoadingBinary::LoadBinary("record", [&](BinaryReader& reader) {
        // The record holds no names or types, so fields must be read in the order in which they
        // were written.
        EXPECT_TRUE(reader.ReadBoolean());
        EXPECT_EQ(reader.ReadInt32(), -2);
        EXPECT_EQ(reader.ReadInt64(), 0x0100000000000002);
        EXPECT_EQ(reader.ReadSingle(), 1);
        EXPECT_EQ(reader.ReadString(), text);
    })));
}

TEST_F(RecordFiles, ADamagedFileIsRefused)
{
    Note note;
    EXPECT_FALSE(LoadingBinary::LoadBinary("missing", note));
    // Read as a string, these are: no length at all, a length of 5 with one byte after it, a
    // length of 2147483647 with nothing after it, and a length whose bytes never end.
    for (const Bytes& bytes : {Bytes{}, Bytes{5, 'a'}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, Bytes(20, 0xFF)})
    {
        WriteBytes(DataDir() / "note", bytes);
        EXPECT_FALSE(LoadingBinary::LoadBinary("note", note));
        EXPECT_FALSE(Await(LoadingBinary::LoadBinary("note", [&](BinaryReader& reader) { note.Load(reader); })));
    }
}

TEST_F(RecordFiles, AFailedSaveKeepsTheOldRecord)
{
    ASSERT_TRUE(LoadingBinary::SaveBinary("note", Note("old")));
    // Both saves fail, one in the middle of writing and one for want of its directory. Neither may
    // touch the record that is already there.
    EXPECT_FALSE(LoadingBinary::SaveBinary("note", Note("unwritable")));
    EXPECT_FALSE(LoadingBinary::SaveBinary("nowhere/note", Note("new")));

    Note note;
    ASSERT_TRUE(LoadingBinary::LoadBinary("note", note));
    EXPECT_EQ(note.text, "old");
}

TEST_F(RecordFiles, ARemovalOvertakesNoSave)
{
    // Listing a directory that does not exist throws; it does not pass for an empty one.
    EXPECT_THROW(LoadingBinary::GetFileSaves("Progress"), std::system_error);
    LoadingBinary::CreateDirectory("Progress");

    // The returned task is dropped, so the save may still be running when Remove is called. Remove
    // has to take its turn after it: it returns true because the file was there, and false the
    // second time.
    LoadingBinary::SaveBinary("Progress/a.sfs", [](BinaryWriter& writer) { writer.WriteByte(1); });
    EXPECT_TRUE(LoadingBinary::Remove("Progress/a.sfs"));
    EXPECT_FALSE(LoadingBinary::Remove("Progress/a.sfs"));
    EXPECT_TRUE(LoadingBinary::SaveEmpty("Progress/a.cfs"));

    Restart();
    // A save that landed after its removal would show up here as a.sfs.
    EXPECT_THAT(LoadingBinary::GetFileSaves("Progress"), ElementsAre(DataDir() / "Progress/a.cfs"));
}

TEST_F(Serializers, TheNewestOfOverlappingSavesWins)
{
    const Files::Path file = DataDir() / "document";
    // A mebibyte makes it likely that the first save is still running when the second begins.
    Bytes document(1 << 20, 1);
    const Task<bool> first = SerializerAsync::Serialize(file, document);
    // The variable changes right after each call, so Serialize must have taken its own copy of the
    // value by the time it returns.
    document = {2};
    const Task<bool> second = SerializerAsync::Serialize(file, document);
    document = {3};

    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    // The file must hold exactly the second document, with nothing left of the longer first one,
    // though both tasks report success.
    EXPECT_EQ(ReadBytes(file), nrbf::Write(Bytes{2}));
    EXPECT_EQ(Await(SerializerAsync::Deserialize(file, Bytes())), Bytes{2});
}

TEST_F(Serializers, EachReportsFailureInItsOwnWay)
{
    const Bytes fallback{9};
    const Files::Path missing = DataDir() / "nowhere/file";
    const Files::Path otherType = DataDir() / "text";
    // This file is well formed but holds a string, so reading it as Bytes fails on the type and
    // not on the file.
    Serializer::Serialize(otherType, std::string("not bytes"));

    EXPECT_EQ(Serializer::Deserialize(missing, fallback), fallback);
    // For the wrong type this serializer returns an empty value, not the fallback it gives for a
    // missing file; IO::Serializer returns the fallback for both.
    EXPECT_EQ(Serializer::Deserialize(otherType, fallback), Bytes());
    EXPECT_EQ(IO::Serializer::Deserialize(missing, fallback), fallback);
    EXPECT_EQ(IO::Serializer::Deserialize(otherType, fallback), fallback);
    EXPECT_EQ(Serialization::Serializer::LoadFromFileBinary<Bytes>(otherType), Bytes());

    MemoryStream stream(ReadBytes(otherType));
    // From a stream, only the asynchronous form turns the wrong type into an empty value. The
    // other two throw.
    EXPECT_EQ(Await(SerializerAsync::Deserialize<Bytes>(stream)), Bytes());
    EXPECT_THROW(IO::Serializer::Deserialize<Bytes>(stream), nrbf::Error);
    EXPECT_THROW(Serialization::Serializer::LoadFromStream<Bytes>(stream), nrbf::Error);
    EXPECT_THROW(Serialization::Serializer::DeserializeFromString<Bytes>("?"), nrbf::Error);
    EXPECT_THROW(IO::Serializer::Serialize(missing, fallback), std::system_error);
}

TEST_F(Serializers, SomeReadOnAndOthersRewind)
{
    MemoryStream stream;
    Serializer::Serialize(stream, Bytes{1});
    Await(SerializerAsync::Serialize(stream, Bytes{2}));

    // The stream holds two documents in a row. This read starts at the front, the next goes on to
    // the second document, and the last finds nothing left and returns an empty value.
    EXPECT_EQ(IO::Serializer::Deserialize<Bytes>(stream), Bytes{1});
    EXPECT_EQ(Serialization::Serializer::LoadFromStream<Bytes>(stream), Bytes{2});
    EXPECT_EQ(Serializer::Deserialize<Bytes>(stream), Bytes());

    using namespace Serialization::Serializer;
    EXPECT_EQ(DeserializeFromString<Bytes>(SerializeToString(Bytes{4, 5})), (Bytes{4, 5}));
    SaveToFileBinary(DataDir() / "file", Bytes{6});
    EXPECT_EQ(LoadFromFileBinary<Bytes>(DataDir() / "file"), Bytes{6});
}

} // namespace pelmora::test

// Object streams, as level files, previews and the stored catalogue documents are read.

#include "FuzzTarget.h"

#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/documents/LibraryPages.h"
#include "content/documents/MetaInfo.h"
#include "content/documents/ServersInfo.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "foundation/files/Serializer.h"
#include "play/level/Level.h"

namespace pelmora::fuzz
{

namespace
{

/// The pictures of a level file, which `Level` keeps to itself until it makes its textures.
struct LevelPictures
{
    static constexpr std::string_view ClassName = "Level";

    void Describe(nrbf::Members& member)
    {
        member("_imageBytes1", first);
        member("_imageBytes2", second);
        member("_zones", zones);
    }

    Bytes first;
    Bytes second;
    std::vector<std::shared_ptr<Zone>> zones;
};

/// As the content's loader does: a level that is not playable counts as missing, and a playable one is decoded.
void ReadLevel(ByteView bytes)
{
    const auto level = Serializer::Deserialize<std::shared_ptr<Level>>(bytes);
    if (!level || !level->IsPlayable())
        return;
    const std::optional<LevelPictures> pictures = nrbf::TryRead<LevelPictures>(bytes);
    if (!pictures)
        Fail("a level that was read has no pictures");
    (void)Codecs::Decode(pictures->first);
    (void)Codecs::Decode(pictures->second);
}

template <class Document>
void ReadDocument(ByteView bytes)
{
    (void)Serializer::Deserialize<std::shared_ptr<Document>>(bytes);
}

} // namespace

} // namespace pelmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelmora;
    fuzz::Prepare();
    const ByteView bytes(data, size);
    fuzz::ReadLevel(bytes);
    // A preview is a byte array in a stream.
    (void)Serializer::Deserialize<Bytes>(bytes);
    fuzz::ReadDocument<LibraryInfo>(bytes);
    fuzz::ReadDocument<LibraryPagesInfo>(bytes);
    fuzz::ReadDocument<LibraryPageImageList>(bytes);
    fuzz::ReadDocument<BooksInfo>(bytes);
    fuzz::ReadDocument<EventsModel>(bytes);
    fuzz::ReadDocument<CategoriesModel>(bytes);
    fuzz::ReadDocument<MetaInfo>(bytes);
    fuzz::ReadDocument<ServersInfo>(bytes);
    return 0;
}

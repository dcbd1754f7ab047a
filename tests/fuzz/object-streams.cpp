// Object streams, as level files, previews and the stored catalogue documents are read.

#include "../support/LevelFile.h"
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

/// As the content's loader does: a level that is not playable counts as missing, and a playable one is decoded.
void ReadLevel(ByteView bytes)
{
    const auto level = Serializer::Deserialize<std::shared_ptr<Level>>(bytes);
    if (!level || !level->IsPlayable())
        return;
    const std::optional<test::LevelFile> pictures = nrbf::TryRead<test::LevelFile>(bytes);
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

/*
 * Writes and reads one picture's state as a run of fields without names, so `Save` and `Load` must
 * keep the same order and types.
 */
#include "progress/dormant/ImageLibraryData.h"

namespace pelmora
{

void ImageLibraryData::Save(BinaryWriter& writer) const
{
    writer.WriteByte(version());
    writer.WriteString(key);
    writer.WriteBoolean(completed);
    writer.WriteBoolean(started);
    writer.WriteInt64(serverVersion);
    writer.WriteInt64(lastModified.ToBinary());
    // Stored by its number, from 0 for `supereasy` to 3 for `hard`, so the order of the
    // enumerators is part of the format.
    writer.WriteByte(static_cast<std::uint8_t>(complexity));
}

void ImageLibraryData::Load(BinaryReader& reader)
{
    reader.ReadByte(); // There is only one version.
    key = reader.ReadString();
    completed = reader.ReadBoolean();
    started = reader.ReadBoolean();
    serverVersion = reader.ReadInt64();
    lastModified = DateTime::FromBinary(reader.ReadInt64()).value();
    complexity = static_cast<ImageComplexity>(reader.ReadByte());
}

} // namespace pelmora

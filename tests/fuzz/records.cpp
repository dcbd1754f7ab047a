// Record files as the game reads them from its data folder: a picture's progress record and the preferences.

#include "FuzzTarget.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "foundation/files/BinaryFormat.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "foundation/prefs/PrefsWrapper.h"
#include "progress/pictures/LevelProgressData.h"
#include "progress/pictures/ProgressFiles.h"

#include <fstream>

namespace pelmora::fuzz
{

namespace
{

void Put(const std::filesystem::path& file, ByteView bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << AsText(bytes);
}

Bytes Written(const LevelProgressData& record)
{
    BinaryWriter writer;
    record.Write(writer);
    return writer.Data();
}

/// A record that was read is saved again as it was, so that reading what was saved changes nothing.
void ReadProgress(ByteView bytes)
{
    Put(Paths::Data() / ProgressFiles::PROGRESS_FOLDER / "p.sfs", bytes);
    const LevelProgressDataPtr record = ProgressFiles::Read("p");
    if (!record)
        return;
    const Bytes saved = Written(*record);
    BinaryReader reader(saved);
    if (Written(LevelProgressData::Read(reader)) != saved)
        Fail("a saved progress record reads differently");
}

void ReadPreferences(ByteView bytes)
{
    // A fresh folder, for a damaged file is set aside beside the next.
    const std::filesystem::path folder = Paths::Data() / "Preferences";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "preferences.json";
    Put(file, bytes);
    Preferences::Open(file);
    if (const std::optional<Json> document = json::Parse(AsText(bytes)); document && document->is_object())
    {
        // Every stored value, through each of the typed readers that the game has.
        for (const auto& [key, value] : document->items())
        {
            (void)Preferences::GetInt(key);
            (void)Preferences::GetFloat(key);
            (void)PrefsExtensions::GetDate(key);
            (void)PrefsExtensions::GetBool(key);
            (void)PrefsWrapper::GetBool(key);
            (void)PrefsWrapper::GetDateTime(key);
            (void)PrefsWrapper::GetStringList(key);
            (void)PrefsWrapper::GetBoolList(key);
        }
    }
    Preferences::Close();
}

} // namespace

} // namespace pelmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelmora;
    fuzz::Prepare();
    const ByteView bytes(data, size);
    fuzz::ReadProgress(bytes);
    fuzz::ReadPreferences(bytes);
    return 0;
}

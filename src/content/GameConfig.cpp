/*
 * Builds the game's settings from a JSON file and later adjusts them to the remote configuration.
 * Two tables pair each setting's name with the field that receives it, and loading walks them, so
 * most settings need no code of their own. The remote update works on fields that loading has
 * filled: it copies one pair of preview formats into the pair in use and may reorder the leading
 * pictures. It therefore has to run after loading, and it can run again whenever the remote values
 * change.
 */
#include "content/GameConfig.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace pelmora
{

namespace
{

// A new text setting needs its field in the class and a row here. `ServerPrevieSuburlFormat` and
// `ImagePreviewFileNameFormat` have no row because they are derived in `OnUpdateRemoteConfig`.
constexpr std::pair<std::string_view, std::string GameConfig::*> TextSettings[] = {
    {"DefaultServer", &GameConfig::DefaultServer},
    {"ServerDefaultApi", &GameConfig::ServerDefaultApi},
    {"ServerTestApi", &GameConfig::ServerTestApi},
    {"TermsUrl", &GameConfig::TermsUrl},
    {"PrivacyUrl", &GameConfig::PrivacyUrl},
    {"FirstImageAfterGdpr", &GameConfig::FirstImageAfterGdpr},
    {"ServerServersSuburl", &GameConfig::ServerServersSuburl},
    {"ServerPagesSuburl", &GameConfig::ServerPagesSuburl},
    {"ServerPageSuburlFormat", &GameConfig::ServerPageSuburlFormat},
    {"ServerImageSuburlFormat", &GameConfig::ServerImageSuburlFormat},
    {"ServerPrevieAndroidSuburlFormat", &GameConfig::ServerPrevieAndroidSuburlFormat},
    {"ServerPrevieSmallAndroidSuburlFormat", &GameConfig::ServerPrevieSmallAndroidSuburlFormat},
    {"ServerPrevieIosSuburlFormat", &GameConfig::ServerPrevieIosSuburlFormat},
    {"ServerPrevieSmallIosSuburlFormat", &GameConfig::ServerPrevieSmallIosSuburlFormat},
    {"ServerMetaSuburl", &GameConfig::ServerMetaSuburl},
    {"ServerBooksSuburl", &GameConfig::ServerBooksSuburl},
    {"ServerBooksPreviewSuburl", &GameConfig::ServerBooksPreviewSuburl},
    {"ServerCategoriesSuburl", &GameConfig::ServerCategoriesSuburl},
    {"ServerCategoriesPreviewSuburl", &GameConfig::ServerCategoriesPreviewSuburl},
    {"ServerEventsSuburl", &GameConfig::ServerEventsSuburl},
    {"ServerEventPreviewSuburl", &GameConfig::ServerEventPreviewSuburl},
    {"ServerEventItemHiddenPreviewSuburl", &GameConfig::ServerEventItemHiddenPreviewSuburl},
    {"ServerEventItemCompletedPreviewSuburl", &GameConfig::ServerEventItemCompletedPreviewSuburl},
    {"ServersFileName", &GameConfig::ServersFileName},
    {"LibraryFileName", &GameConfig::LibraryFileName},
    {"PagesFileName", &GameConfig::PagesFileName},
    {"PageFileNameFormat", &GameConfig::PageFileNameFormat},
    {"UserDataFileName", &GameConfig::UserDataFileName},
    {"BooksFileName", &GameConfig::BooksFileName},
    {"CategoriesFileName", &GameConfig::CategoriesFileName},
    {"EventsFileName", &GameConfig::EventsFileName},
    {"ImageFileNameFormat", &GameConfig::ImageFileNameFormat},
    {"ImagePreviewAndroidFileNameFormat", &GameConfig::ImagePreviewAndroidFileNameFormat},
    {"ImagePreviewSmallAndroidFileNameFormat", &GameConfig::ImagePreviewSmallAndroidFileNameFormat},
    {"ImagePreviewIosFileNameFormat", &GameConfig::ImagePreviewIosFileNameFormat},
    {"ImagePreviewSmallIosFileNameFormat", &GameConfig::ImagePreviewSmallIosFileNameFormat},
    {"BooksPreviewFileName", &GameConfig::BooksPreviewFileName},
    {"CategoriesPreviewFileName", &GameConfig::CategoriesPreviewFileName},
    {"EventPreviewFileName", &GameConfig::EventPreviewFileName},
    {"EventItemHiddenPreviewFileName", &GameConfig::EventItemHiddenPreviewFileName},
    {"EventItemCompletedPreviewFileName", &GameConfig::EventItemCompletedPreviewFileName},
};

// Kept apart from the texts because the member pointers have another type and each value is a list
// of two numbers, width first.
constexpr std::pair<std::string_view, PreviewSize GameConfig::*> SizeSettings[] = {
    {"BooksPreviewSize", &GameConfig::BooksPreviewSize},
    {"EventPreviewSize", &GameConfig::EventPreviewSize},
    {"EventItemPreviewSize", &GameConfig::EventItemPreviewSize},
    {"CategoryPreviewSize", &GameConfig::CategoryPreviewSize},
    {"BigPreviewSize", &GameConfig::BigPreviewSize},
    {"SmallPreviewSize", &GameConfig::SmallPreviewSize},
};

} // namespace

GameConfig GameConfig::Load()
{
    GameConfig config = Load(Paths::Assets() / "Configs/game_config.json");
    // An empty option means that no server was given at launch. `GameConfigInstaller` writes the
    // chosen server back into the same options, so a later `Load()` in the same run picks it up
    // again.
    if (!platform::Options().server.empty())
        config.DefaultServer = platform::Options().server;
    return config;
}

GameConfig GameConfig::Load(const std::filesystem::path& file)
{
    const std::optional<Json> settings = json::Load(file);
    // A file that parses but holds something other than an object, such as a list, is refused as
    // well, since settings are looked up by name.
    if (!settings || !settings->is_object())
        throw std::runtime_error(fmt::format("cannot read the game's settings in {}", file.string()));

    GameConfig config;
    for (const auto& [name, member] : TextSettings)
        json::ReadMember(*settings, name, config.*member);
    for (const auto& [name, member] : SizeSettings)
    {
        // [512, 340] becomes width 512 and height 340. A list of any other length leaves the
        // default from the class in place.
        if (const auto size = json::Get<std::vector<int>>(*settings, name); size.size() == 2)
            config.*member = {size[0], size[1]};
    }
    json::ReadMember(*settings, "StreamingFiles", config.StreamingFiles);
    json::ReadMember(*settings, "PreorderedImages", config.PreorderedImages);
    return config;
}

void GameConfig::OnUpdateRemoteConfig()
{
    if (RemoteConfigManager::GetInt(RemoteKey::tutorial_type) == 0)
    {
        // Erasing before inserting keeps the picture from appearing twice: with F as the
        // tutorial's picture, {a, b, F} becomes {F, a, b}, and a second call gives the same list.
        // For other tutorial types the list is left alone, including a move made by an earlier
        // call.
        std::erase(PreorderedImages, FirstImageAfterGdpr);
        PreorderedImages.insert(PreorderedImages.begin(), FirstImageAfterGdpr);
    }

    // Zero selects the small previews and any other number the big ones. One flag picks both the
    // address and the file name, so that a small picture is not stored under the name of a big
    // one.
    const bool small = RemoteConfigManager::GetInt(RemoteKey::image_preview_type) == 0;
    ServerPrevieSuburlFormat = small ? ServerPrevieSmallAndroidSuburlFormat : ServerPrevieAndroidSuburlFormat;
    ImagePreviewFileNameFormat = small ? ImagePreviewSmallAndroidFileNameFormat : ImagePreviewAndroidFileNameFormat;
}

bool GameConfig::IsStreamingFile(std::string_view key) const
{
    // Compares whole keys, with regard to case, and goes through the list from the start on each
    // call.
    return std::ranges::find(StreamingFiles, key) != StreamingFiles.end();
}

} // namespace pelmora

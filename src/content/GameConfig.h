#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora
{

struct PreviewSize
{
    int width = 0;
    int height = 0;
};

/// Where content lives on the server and on the device, and which pictures come with the game. Sub-URLs are
/// relative to the API path, file names to the downloads folder, and {0} stands for a key.
class GameConfig
{
public:
    /// Reads assets/Configs/game_config.json. A server given at launch replaces the one named there.
    /// Throws when the file is missing or broken, since the game cannot run without it.
    static GameConfig Load();
    static GameConfig Load(const std::filesystem::path& file);

    /// Chooses the small or the big picture previews, and lets a played tutorial's picture lead the library.
    void OnUpdateRemoteConfig();

    /// Whether the picture is packaged with the game, and so playable offline.
    bool IsStreamingFile(std::string_view key) const;

    const std::string& ServerApi() const { return ServerDefaultApi; }
    const std::string& SubUrlByRT() const { return ServerDefaultApi; }
    const std::string& DefaultServerApiUrl() const { return DefaultServer; }

    std::string DefaultServer;
    std::string ServerDefaultApi = "/db/";
    std::string ServerTestApi = "/db_test/";
    std::string TermsUrl;
    std::string PrivacyUrl;

    /// The picture of the played tutorial.
    std::string FirstImageAfterGdpr;
    std::vector<std::string> StreamingFiles;
    /// The pictures that lead the library when the remote configuration gives no order.
    std::vector<std::string> PreorderedImages;

    PreviewSize BooksPreviewSize{1028, 408};
    PreviewSize EventPreviewSize{1028, 408};
    PreviewSize EventItemPreviewSize{512, 512};
    PreviewSize CategoryPreviewSize{196, 196};
    PreviewSize BigPreviewSize{512, 340};
    PreviewSize SmallPreviewSize{256, 168};

    std::string ServerServersSuburl;
    std::string ServerPagesSuburl;
    std::string ServerPageSuburlFormat;
    std::string ServerImageSuburlFormat;
    std::string ServerPrevieAndroidSuburlFormat;
    std::string ServerPrevieSmallAndroidSuburlFormat;
    std::string ServerPrevieIosSuburlFormat;
    std::string ServerPrevieSmallIosSuburlFormat;
    std::string ServerMetaSuburl;
    std::string ServerBooksSuburl;
    std::string ServerBooksPreviewSuburl;
    std::string ServerCategoriesSuburl;
    std::string ServerCategoriesPreviewSuburl;
    std::string ServerEventsSuburl;
    std::string ServerEventPreviewSuburl;
    std::string ServerEventItemHiddenPreviewSuburl;
    std::string ServerEventItemCompletedPreviewSuburl;

    std::string ServersFileName;
    std::string LibraryFileName;
    std::string PagesFileName;
    std::string PageFileNameFormat;
    std::string UserDataFileName;
    std::string BooksFileName;
    std::string CategoriesFileName;
    std::string EventsFileName;
    std::string ImageFileNameFormat;
    std::string ImagePreviewAndroidFileNameFormat;
    std::string ImagePreviewSmallAndroidFileNameFormat;
    std::string ImagePreviewIosFileNameFormat;
    std::string ImagePreviewSmallIosFileNameFormat;
    std::string BooksPreviewFileName;
    std::string CategoriesPreviewFileName;
    std::string EventPreviewFileName;
    std::string EventItemHiddenPreviewFileName;
    std::string EventItemCompletedPreviewFileName;

    /// The picture previews in use; empty until the first `OnUpdateRemoteConfig`.
    std::string ServerPrevieSuburlFormat;
    std::string ImagePreviewFileNameFormat;
};

} // namespace pelmora

#pragma once

#include "content/documents/LocalizationTable.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/Types.h"
#include "ui/localization/PlatformLanguage.h"

#include <array>
#include <filesystem>

namespace pelmora
{

class LocalizationContainer;

struct NotificationLocalize
{
    std::string Title;
    std::string Body;
    std::string Key;
};

/// Turns keys into texts in the player's language, falling back on English and then on the key itself.
class LocalizationManager : public virtual Object
{
public:
    static constexpr std::string_view DefaultLanguage = "en";
    /// A language's id is its index.
    static constexpr std::array<std::string_view, 12> AppLanguages{"en", "ru", "fr", "tr", "de", "it",
                                                                   "ja", "ko", "pt", "es", "zh", "hi"};

    /// The tables are read from the assets unless another folder is given.
    explicit LocalizationManager(std::filesystem::path tablesFolder = {});
    ~LocalizationManager() override;

    /// Chooses the language and loads its table over the next frames. `AndroidLocale` is initialised first.
    void Initialize();
    /// True once the tables are loaded and every label is translated.
    static bool IsInited();
    static std::string CurrentLanguage();

    static std::string TranslateKey(std::string_view key, bool emptyIfNotFound = false);
    static std::string TranslateKey(const LocalizationTable& localization, std::string_view key,
                                    std::string defaultVal);
    /// The text as the table has it, even an empty one.
    static std::optional<std::string> TryGetTranslateFromDict(const LocalizationTable& localization,
                                                              std::string_view language, std::string_view key);
    /// One of `randomCount` numbered variants, if there is more than one.
    static NotificationLocalize GetNotification(std::string key, int randomCount = 0);

    static std::string GetLanguageKey(PlatformLanguage language);
    static std::string GetLanguageKey(int id);
    static PlatformLanguage GetSystemLanguage(std::string_view code);
    static int GetLanguageId(std::string_view code);

    /// Loads no table, so a language that was not chosen at launch shows English.
    static void ChangeLanguage(int id);
    static void NextLanguage();

private:
    Routine LoadTables();

    std::filesystem::path _tablesFolder;
    std::unique_ptr<LocalizationContainer> _mainLockit;
    std::string _currentLanguage{DefaultLanguage};
    bool _isInited = false;
};

} // namespace pelmora

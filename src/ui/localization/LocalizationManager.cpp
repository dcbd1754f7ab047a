/*
 * Chooses the app's language, loads its tables and answers requests for translated text.
 * `Initialize` takes the language from the device and starts `LoadTables`, which runs on as a
 * routine; until it finishes, `IsInited` is false and lookups may find no text. The static methods
 * work through the one `instance`, and lookups fall back from the current language to the default
 * one. A change of language ends by translating the registered texts and images again.
 */
#include "ui/localization/LocalizationManager.h"

#include "app/MainManager.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "ui/localization/DeviceLocale.h"
#include "ui/localization/LocalizationContainer.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora
{

namespace
{

Ref<LocalizationManager> instance;
const StaticReset reset([] { instance = nullptr; });

// Several languages may share a code, and the order matters: `GetSystemLanguage` takes the first
// match, so Russian must lead the "ru" entries and Chinese the "zh" ones.
constexpr std::pair<PlatformLanguage, std::string_view> LanguageCodes[]{{PlatformLanguage::Russian, "ru"},
                                                                        {PlatformLanguage::Belarusian, "ru"},
                                                                        {PlatformLanguage::Ukrainian, "ru"},
                                                                        {PlatformLanguage::Chinese, "zh"},
                                                                        {PlatformLanguage::ChineseSimplified, "zh"},
                                                                        {PlatformLanguage::ChineseTraditional, "zh"},
                                                                        {PlatformLanguage::French, "fr"},
                                                                        {PlatformLanguage::German, "de"},
                                                                        {PlatformLanguage::Italian, "it"},
                                                                        {PlatformLanguage::Japanese, "ja"},
                                                                        {PlatformLanguage::Korean, "ko"},
                                                                        {PlatformLanguage::Portuguese, "pt"},
                                                                        {PlatformLanguage::Spanish, "es"},
                                                                        {PlatformLanguage::Turkish, "tr"}};

/// Empty, with a line in the log, when the table is missing, unreadable or malformed.
Task<std::optional<LocalizationContainer::LangInfo>> ReadTable(std::filesystem::path file)
{
    std::optional<LocalizationContainer::LangInfo> table;
    try
    {
        auto reading = Files::ReadTextAsync(file);
        const std::optional<std::string> text = co_await reading;
        table = LocalizationContainer::LangInfo::Parse(text.value_or(""));
    }
    catch (const std::system_error& error)
    {
        Log::Warning("{}", error.what());
    }
    if (!table)
        Log::Warning("No translations in {}", file.string());
    co_return table;
}

} // namespace

LocalizationManager::LocalizationManager(std::filesystem::path tablesFolder)
    : _tablesFolder(tablesFolder.empty() ? Paths::Assets() / "Configs" : std::move(tablesFolder))
{}

// Defined where `LocalizationContainer` is a complete type, which the `unique_ptr` needs to delete
// it.
LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::Initialize()
{
    instance = this;
    // An unknown platform language is replaced by the code in `DeviceLocale`, so the device's
    // locale has to be initialised before this runs.
    _currentLanguage = GetLanguageKey(ToPlatformLanguage(platform::Use<platform::Device>().language));
    Label::SetLanguage(_currentLanguage);
    MainManager::RoutineHost().StartRoutine(LoadTables());
}

Routine LocalizationManager::LoadTables()
{
    // The container exists before its tables do, so a lookup made while they load finds nothing
    // and returns the key or an empty string.
    _mainLockit = std::make_unique<LocalizationContainer>();
    std::vector<std::string> codes{std::string(DefaultLanguage)};
    // The device's own code comes from outside, so only a listed one may become part of a file name.
    if (GetLanguageId(_currentLanguage) != GetLanguageId(DefaultLanguage))
        codes.insert(codes.begin(), _currentLanguage);

    for (const std::string& code : codes)
    {
        auto reading = ReadTable(_tablesFolder / ("lockit_" + code + ".json"));
        std::optional<LocalizationContainer::LangInfo> table = co_await reading;
        // A table that failed to load is skipped, and lookups in that language then go on to the
        // default one.
        if (table)
            _mainLockit->SetLangInfo(code, std::move(*table));
    }

    // Images created during the load were translated without waiting for it, so all are done again
    // here. The flag goes up last, so whoever waits for `IsInited` finds the refresh done.
    LocalizationText::TranslateAll();
    LocalizationImage::TranslateAll();
    _isInited = true;
}

bool LocalizationManager::IsInited()
{
    return instance && instance->_isInited;
}

// Before `Initialize`, or with an empty code, this is the default language, so callers need no
// check of their own.
std::string LocalizationManager::CurrentLanguage()
{
    return instance && !instance->_currentLanguage.empty() ? instance->_currentLanguage : std::string(DefaultLanguage);
}

std::string LocalizationManager::TranslateKey(std::string_view key, bool emptyIfNotFound)
{
    const std::string* text = nullptr;
    if (instance && instance->_mainLockit && !key.empty())
    {
        text = instance->_mainLockit->GetTranslate(instance->_currentLanguage, key);
        if (!text)
            text = instance->_mainLockit->GetTranslate(DefaultLanguage, key);
    }
    // A text equal to its key counts as not translated, which matters with `emptyIfNotFound`: the
    // result is then empty instead of the key.
    if (text && *text != key)
        return *text;
    return emptyIfNotFound ? std::string() : std::string(key);
}

// Searches the table it is given, not the loaded ones, so it does not depend on `LoadTables`. An
// empty text is passed over like a missing one.
std::string LocalizationManager::TranslateKey(const LocalizationTable& localization, std::string_view key,
                                              std::string defaultVal)
{
    for (const std::string& language : {CurrentLanguage(), std::string(DefaultLanguage)})
    {
        if (const auto text = TryGetTranslateFromDict(localization, language, key); text && !text->empty())
            return *text;
    }
    return defaultVal;
}

// Unlike the lookups above, this tells an empty text, which is returned, from a missing one, which
// gives no value.
std::optional<std::string> LocalizationManager::TryGetTranslateFromDict(const LocalizationTable& localization,
                                                                        std::string_view language, std::string_view key)
{
    const auto* texts = localization.TryGet(language);
    const std::string* text = texts ? texts->TryGet(key) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

NotificationLocalize LocalizationManager::GetNotification(std::string key, int randomCount)
{
    // The number is drawn once, before both lookups, so that title and body belong to the same
    // variant: "gift" may become "gift_2", read as "gift_2_title" and "gift_2_body". The numbered
    // key is returned with them.
    if (randomCount > 1)
        key += "_" + std::to_string(Random::Shared().Range(0, randomCount) + 1);
    return {TranslateKey(key + "_title"), TranslateKey(key + "_body"), key};
}

std::string LocalizationManager::GetLanguageKey(PlatformLanguage language)
{
    if (language == PlatformLanguage::Unknown)
        return DeviceLocale::GetLanguage();
    for (const auto& [known, code] : LanguageCodes)
    {
        if (known == language)
            return std::string(code);
    }
    return std::string(DefaultLanguage);
}

std::string LocalizationManager::GetLanguageKey(int id)
{
    return std::string(AppLanguages.at(id));
}

// The reverse of `GetLanguageKey`, but not exact: Ukrainian gives "ru", which comes back as
// Russian. A code outside the table, "en" among them, gives English.
PlatformLanguage LocalizationManager::GetSystemLanguage(std::string_view code)
{
    for (const auto& [language, known] : LanguageCodes)
    {
        if (known == code)
            return language;
    }
    return PlatformLanguage::English;
}

// An unlisted code gives 0, the same as the first language, so a result of 0 does not prove that
// the code is listed.
int LocalizationManager::GetLanguageId(std::string_view code)
{
    const auto found = std::ranges::find(AppLanguages, code);
    return found == AppLanguages.end() ? 0 : static_cast<int>(found - AppLanguages.begin());
}

void LocalizationManager::ChangeLanguage(int id)
{
    // Needs an earlier `Initialize`, which sets `instance`. The code is stored before the refresh
    // because images read it back through `CurrentLanguage`.
    instance->_currentLanguage = GetLanguageKey(id);
    Label::SetLanguage(instance->_currentLanguage);
    LocalizationText::TranslateAll();
    LocalizationImage::TranslateAll();
}

void LocalizationManager::NextLanguage()
{
    // The remainder wraps the last language round to the first: with three languages, id 2 goes to
    // (2 + 1) % 3 = 0.
    ChangeLanguage((GetLanguageId(CurrentLanguage()) + 1) % std::ssize(AppLanguages));
}

} // namespace pelmora

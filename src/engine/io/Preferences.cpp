#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <utility>
#include <variant>

namespace pelmora
{
namespace
{

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

struct Store
{
    fs::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// The latest write failed, so the file lacks values.
    bool unwritten = false;
    /// The file was damaged or gone, and its previous copy could not stand in.
    bool lost = false;
    /// Tells the stores of one opening from those of the next.
    int opening = 0;
};

Store store;
int openings = 0;

const StaticReset reset(Preferences::Close);

template <class T>
const T* Find(std::string_view key)
{
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T Get(std::string_view key, T fallback)
{
    const T* value = Find<T>(key);
    return value ? *value : fallback;
}

void MarkChanged()
{
    if (!std::exchange(store.changed, true))
        MainThread::Post(Preferences::Save);
}

void Set(std::string_view key, Value value)
{
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    MarkChanged();
}

bool FitsInt(const Json& number)
{
    return number.is_number_unsigned() ? std::in_range<int>(number.get<std::uint64_t>())
                                       : std::in_range<int>(number.get<std::int64_t>());
}

void TakeValues(const Json& document)
{
    for (const auto& [key, value] : document.items())
    {
        // An integer too large to be one of ours is kept as its text, so that it reads as no integer at all.
        if (value.is_number_integer() && !FitsInt(value))
            store.values[key] = json::Write(value);
        else if (value.is_number_integer())
            store.values[key] = value.get<int>();
        else if (value.is_number_float())
            store.values[key] = value.get<float>();
        else if (value.is_string())
            store.values[key] = value.get<std::string>();
    }
}

/// The newest is "<name>.damaged", the older ones "<name>.damaged2" and so on; older still are deleted, so that a
/// file that is damaged again and again does not fill the folder.
void SetAside(const fs::path& file)
{
    const auto aside = [&](int number) {
        return fs::path(file) += number == 1 ? std::string(".damaged") : fmt::format(".damaged{}", number);
    };
    std::error_code error;
    fs::remove(aside(Preferences::KeptDamagedCopies), error);
    for (int number = Preferences::KeptDamagedCopies - 1; number >= 1; --number)
        fs::rename(aside(number), aside(number + 1), error);
    fs::rename(file, aside(1), error);
    Log::Warning("The preferences could not be read; the file is kept as {}", aside(1).string());
}

/// Empty for a missing or damaged file.
std::optional<Json> LoadObject(const fs::path& file)
{
    std::optional<Json> document = json::Load(file);
    return document && document->is_object() ? document : std::nullopt;
}

} // namespace

void Preferences::Open(const fs::path& file)
{
    Close();
    store.file = file;
    store.opening = ++openings;
    Files::KeepPreviousCopy(file);
    const bool exists = Files::Exists(file);
    const fs::path previous = Files::PreviousCopyOf(file);
    if (!exists && !Files::Exists(previous))
        return;

    if (const std::optional<Json> document = exists ? LoadObject(file) : std::nullopt)
        return TakeValues(*document);
    if (exists)
        SetAside(file);
    const std::optional<Json> recovered = LoadObject(previous);
    store.lost = !recovered;
    if (recovered)
    {
        Log::Warning("The preferences were recovered from their previous copy");
        TakeValues(*recovered);
    }
    // Stored at once, recovered or empty: the loss is then told of at this start and not at the next.
    MarkChanged();
}

bool Preferences::LostValues()
{
    return store.lost;
}

void Preferences::Close()
{
    Save();
    Files::Flush();
    store = {};
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback);
}

std::optional<int> Preferences::FindInt(std::string_view key)
{
    const int* value = Find<int>(key);
    return value ? std::optional(*value) : std::nullopt;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    return store.values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    if (store.values.erase(std::string(key)))
        MarkChanged();
}

void Preferences::DeleteAll()
{
    store.values.clear();
    // A delete rather than a write, so that erasing works while writes are blocked.
    if (!store.file.empty())
        Files::Delete(store.file);
}

void Preferences::Save()
{
    const bool isDue = std::exchange(store.changed, false) || store.unwritten;
    if (!isDue || store.file.empty())
        return;

    Json document = Json::object();
    for (const auto& [key, value] : store.values)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // A failed write, on a full disk say, leaves the values to the next save rather than forgetting them.
    Files::Write(store.file, ToBytes(json::Write(document, 1))).Then(nullptr, [opening = store.opening](bool written) {
        if (opening == store.opening)
            store.unwritten = !written;
    });
}

} // namespace pelmora

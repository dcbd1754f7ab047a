#pragma once

#include "content/remote/RemoteKey.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/io/JsonFwd.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pelmora
{

/// The keys of the pictures that open on each day after the first start.
using DayPlan = OrderedMap<int, std::vector<std::string>>;

/// The source of every tunable value. A read never fails: what the service lacks or gets wrong reads as the built-in
/// default. A value that must not change under a player, or that is the player's own, has a local copy.
class RemoteConfigManager
{
public:
    class RemoteValue;

    // These two are never thrown; they name what is reported to the crash reporter.
    struct RemoteConfigInvalidException : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
    struct RemoteConfigInvalidJsonException : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    /// Waits for the app services unless `force` is set, and fetches once, as soon as the device is online.
    static void Initialize(bool force = false);
    static bool IsInitialized();
    /// The fetch has ended, though perhaps without values.
    static bool IsFetched();
    /// Fetched values are in force.
    static bool SavedDefaultConfig();

    /// Time to read one's keys again: raised on initialisation, and once more when fetched values are in force.
    static inline Event<> SaveDefaultConfig;

    static int GetInt(RemoteKey key, bool isDefault = false);
    /// Only 1 is true.
    static bool GetBool(RemoteKey key, bool isDefault = false);
    static float GetFloat(RemoteKey key, bool isDefault = false);
    static std::string GetString(RemoteKey key, bool isDefault = false);
    /// The value as JSON; else the default as JSON; else none. T is `std::vector<int>`, `std::vector<float>` or
    /// `DayPlan`. For any other, include RemoteJson.h.
    template <class T>
    static std::optional<T> GetClass(RemoteKey key, bool isDefault = false);

    // The player's own copy if there is one, and else the value above.
    static int GetLocalInt(RemoteKey key);
    static bool GetLocalBool(RemoteKey key);
    static std::string GetLocalString(RemoteKey key);
    template <class T>
    static std::optional<T> GetLocalClass(RemoteKey key);

    static void SetLocalInt(RemoteKey key, int value);
    static void SetLocalBool(RemoteKey key, bool value);
    static void SetLocalString(RemoteKey key, std::string_view value);
    static bool HasLocalKey(RemoteKey key);
    /// Freezes the present value as the player's copy, unless there is one. Floats have no copies.
    static void SaveIfNotSaved(RemoteKey key);

    static bool IsTimeForRateDialog();

private:
    /// Offers `text` to `read`, and then the key's default, until it accepts one.
    static void ReadJson(RemoteKey key, std::string_view text, const std::function<bool(const Json&)>& read);
};

} // namespace pelmora

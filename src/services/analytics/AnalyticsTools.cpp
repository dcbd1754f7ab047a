/*
 * Keeps two dates in the preferences through PrefsExtensions. The getter and setter of the
 * previous start share one key, so each start can read what an earlier run stored.
 */
#include "services/analytics/AnalyticsTools.h"

#include "foundation/prefs/PrefsExtensions.h"

namespace pelmora
{

namespace
{

constexpr char PrevStartKey[] = "prev_start_date_time";

} // namespace

DateTime AnalyticsTools::InstallDateTime()
{
    return PrefsExtensions::GetDate("first_open_time", DateTime::Now());
}

DateTime AnalyticsTools::PrevStartDateTime()
{
    return PrefsExtensions::GetDate(PrevStartKey);
}

void AnalyticsTools::SetPrevStartDateTime(DateTime time)
{
    PrefsExtensions::SetDate(PrevStartKey, time);
}

} // namespace pelmora

/*
 * Decides on creation whether the badge shows, by comparing the books' version with the one kept
 * in the preferences. The decision waits until the library has its books, and a click on the tab's
 * button calls `DisableBadge`.
 */
#include "menu/collections/BooksBadge.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/BooksInfo.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "progress/ApplicationData.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

namespace
{

constexpr char LastVersionKey[] = "books_last_version";

} // namespace

std::int64_t BooksBadge::LastVersion()
{
    return Text::ParseInt64(Preferences::GetString(LastVersionKey, "0")).value_or(0);
}

void BooksBadge::SetLastVersion(std::int64_t version)
{
    Preferences::SetString(LastVersionKey, std::to_string(version));
}

void BooksBadge::OnCreated()
{
    TabBadge::OnCreated();
    Button().OnClick.Subscribe(this, &BooksBadge::DisableBadge);
    StartDecision(Decide());
}

Routine BooksBadge::Decide()
{
    co_await Until([] { return MainManager::LibraryManager() && MainManager::LibraryManager()->GetBooks(); });
    const std::int64_t version = MainManager::LibraryManager()->GetBooks()->Version;
    const bool isNewDay = ApplicationData::CurrentAppOpenTime().Date() != ApplicationData::LastAppOpenTime().Date();
    // Compared before the new version is stored, or the two would be equal. It is stored even if
    // the badge stays off, so a change first seen later in a day is not marked the next day.
    SetShown(isNewDay && version != LastVersion());
    SetLastVersion(version);
}

} // namespace pelmora

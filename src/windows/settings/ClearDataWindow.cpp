#include "windows/settings/ClearDataWindow.h"

#include "app/MainManager.h"
#include "content/StorageManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "platform/services/AppServices.h"
#include "platform/services/Attribution.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

namespace
{

/// What the game keeps directly in its data folder, apart from progress and downloads. They are named one by one
/// because the player may have chosen a folder that holds other things too.
constexpr const char* OwnFiles[] = {"preferences.json",          "preferences.json.damaged",
                                    "preferences.json.damaged2", "preferences.json.damaged3",
                                    "remote-config.json",        "logevent.txt",
                                    "steps.journal.damaged"};
static_assert(Preferences::KeptDamagedCopies == 3);
constexpr char OutboxFolder[] = "Outbox";

void ForgetPlayerInServices()
{
    auto& analytics = platform::Use<platform::AppAnalytics>();
    analytics.ResetData();
    analytics.SetCollectionEnabled(false);
    platform::Use<platform::Attribution>().ForgetUser();
}

/// A link among these is removed itself; what it leads to stays.
void EraseStoredData()
{
    // First, or a save that is still on its way would bring something back.
    Files::BlockWrites();
    // The cached pictures go first and on their own. They are not the player's, and on a full disk they make room for
    // the journal of the step.
    Files::DeleteFolderLater(StorageManager::PagesPath());
    Files::DeleteFolderLater(StorageManager::ImagesPath());
    {
        // A kill leaves all of the player's data or none: the next start finishes an erase that was cut short.
        const Files::OneStep together;
        Preferences::DeleteAll();
        ProgressManager::Clear();
        Files::DeleteFolderLater(StorageManager::DownloadsPath());
        Files::DeleteFolderLater(Paths::Data() / OutboxFolder);
        for (const char* name : OwnFiles)
            Files::Delete(Paths::Data() / name);
    }
    Files::Flush();
}

Routine EraseAndQuit()
{
    AnalyticsController::Instance()->ClearUserData();
    co_await NextFrame();
    ForgetPlayerInServices();
    co_await NextFrame();
    EraseStoredData();
    co_await NextFrame();
    Stage::Current().RequestQuit();
}

} // namespace

void ClearDataWindow::Build()
{
    using namespace kit;
    Dialog dialog(*this, {.icon = "delete_forever",
                          .tone = Tone::Heart,
                          .title = "clear_data_window_title",
                          .text = "clear_data_window_description"});
    dialog.Action("Erase", "clear_data_window_btn", {.style = ButtonStyle::Danger})
        .OnTap(this, &ClearDataWindow::OnClear);
    SetBackButton(dialog.Secondary("Cancel", "common_cancel"));
    dialog.CloseButton();
}

void ClearDataWindow::OnClear()
{
    if (!std::exchange(_isErasing, true))
        MainManager::RoutineHost().StartRoutine(EraseAndQuit());
}

void ClearDataWindow::OnBack()
{
    if (!_isErasing)
        BaseWindowAnimatedPos::OnBack();
}

} // namespace pelmora

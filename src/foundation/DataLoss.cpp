/*
 * Holds a loss report and its notice until both are there, whichever comes first.
 */
#include "foundation/DataLoss.h"

#include "engine/core/Statics.h"

namespace pelmora
{
namespace
{

struct Notice
{
    bool reported = false;
    bool shown = false;
    Callback show;
};

Notice notice;
const StaticReset reset([] { notice = {}; });

void ShowIfDue()
{
    // The exchange comes last, so `shown` stays false until a notice can open.
    if (notice.reported && notice.show && !std::exchange(notice.shown, true))
        notice.show();
}

} // namespace

void DataLoss::Report()
{
    notice.reported = true;
    ShowIfDue();
}

void DataLoss::ShowWith(Callback show)
{
    notice.show = std::move(show);
    ShowIfDue();
}

} // namespace pelmora

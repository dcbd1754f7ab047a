/*
 * Takes the record from the book progress without asking FromBook, as the base class does.
 */
#include "ui/cells/BookView.h"

#include "app/MainManager.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

Task<LevelProgressDataPtr> BookView::LoadRecord()
{
    return MainManager::ProgressManager()->GetBookImageProgressData(Info->key);
}

} // namespace pelmora

#include "foundation/routines/FrameUpdater.h"

namespace pelmora
{

void FrameUpdater::Add(IFrameUpdatable* item)
{
    _updateList.push_back(item);
}

void FrameUpdater::Remove(const IFrameUpdatable* item)
{
    // Only emptied here, so that a pass that is under way skips nobody.
    const auto found = std::find(_updateList.begin(), _updateList.end(), item);
    if (found != _updateList.end())
        *found = nullptr;
}

void FrameUpdater::Update()
{
    for (size_t i = 0; i < _updateList.size(); ++i)
    {
        if (IFrameUpdatable* item = _updateList[i].Get())
            item->Tick();
    }
    std::erase(_updateList, nullptr);
}

} // namespace pelmora

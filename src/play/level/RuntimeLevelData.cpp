#include "play/level/RuntimeLevelData.h"

#include "play/level/Level.h"

namespace pelmora
{

// Empties the level itself before dropping the pointer, so other holders see it emptied too.
void RuntimeLevelData::Dispose()
{
    if (Level)
        Level->Dispose();
    *this = {};
}

} // namespace pelmora

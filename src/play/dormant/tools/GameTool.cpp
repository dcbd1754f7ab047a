/*
 * Tracks the uses left of a tool; Use and UpdateIfNotSaved change the count through Reward, which
 * stores it before raising Updated.
 */
#include "play/dormant/tools/GameTool.h"

namespace pelmora
{

GameTool::GameTool(GameToolType type, int defaultCount, bool unlimited) : _type(type), _unlimit(unlimited)
{
    // Follows the order of the enum's values. The names are part of the storage keys, so
    // respelling one would lose its saved count.
    constexpr const char* Names[] = {"Single", "TripleHorizontal", "TripleVerctical"};
    if (!unlimited)
        _count = _stored.emplace(std::string(Names[static_cast<int>(type)]) + "_gameTool", defaultCount).Value();
}

void GameTool::Use()
{
    if (!_unlimit && _count > 0)
        Reward(_count - 1);
}

void GameTool::Reward(int count)
{
    _count = count;
    if (_stored)
        _stored->Set(count);
    Updated.Raise();
}

void GameTool::UpdateIfNotSaved(int count)
{
    if (!_unlimit && !(_stored && _stored->Exists()))
        Reward(count);
}

void GameTool::ApplyUnlim(bool unlimited)
{
    _unlimit = unlimited;
    Updated.Raise();
}

} // namespace pelmora

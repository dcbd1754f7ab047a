#pragma once

#include "play/IGameplay.h"
#include "progress/ProgressTypes.h"

#include <memory>

namespace pelmora
{

class Level;

/// What a level is played on.
class IField
{
public:
    virtual ~IField() = default;

    virtual void Initialize(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, IGameplay& gameplay) = 0;
    virtual void GameEnd() = 0;
};

} // namespace pelmora

#include "engine/core/Statics.h"

namespace pelmora
{
namespace
{

std::vector<Callback>& Resets()
{
    static std::vector<Callback> resets;
    return resets;
}

} // namespace

StaticReset::StaticReset(Callback reset)
{
    Resets().push_back(std::move(reset));
}

void ResetStatics()
{
    // By index and by copy: a reset may reach a function-local static that registers another.
    for (size_t i = 0; i < Resets().size(); ++i)
        Call(Resets()[i]);
}

} // namespace pelmora

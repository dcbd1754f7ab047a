#pragma once

namespace pelmora
{

// UNBUILT
class TutorialGameplay
{
public:
    static bool Completed() { return false; }
    void OnCloseLooseWindow() {}
};

} // namespace pelmora

#pragma once

namespace pelmora
{

class Container;

/// Loads the content settings and binds them as the one `GameConfig`.
class GameConfigInstaller
{
public:
    static void InstallBindings(Container& container);
};

} // namespace pelmora

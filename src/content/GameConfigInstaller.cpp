#include "content/GameConfigInstaller.h"

#include "content/GameConfig.h"
#include "engine/scene/Container.h"
#include "platform/Platform.h"

namespace pelmora
{

void GameConfigInstaller::InstallBindings(Container& container)
{
    const auto config = std::make_shared<GameConfig>(GameConfig::Load());
    // The stand-ins for reachability and remote configuration follow the same server.
    platform::Options().server = config->DefaultServer;
    container.Bind<GameConfig>([config] { return config; });
}

} // namespace pelmora

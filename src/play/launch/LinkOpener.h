#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/DeepLinksManager.h"

namespace pelmora
{

class GameManager;

/// Does what incoming links ask for: unlock a bonus picture, open a picture, or only be reported.
class LinkOpener : public Component
{
public:
    explicit LinkOpener(GameManager& gameManager);

protected:
    void OnCreated() override;

private:
    Routine Open(std::string link, DeepLinksManager::Query query);
    void OpenBonusPicture(const std::string& key);
    Routine OpenPicture(std::string key);

    Ref<GameManager> _gameManager;
};

} // namespace pelmora

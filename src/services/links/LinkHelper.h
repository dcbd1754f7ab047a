#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Container.h"

namespace pelmora
{

class MessageBus;

/// Opens the game's pages in other apps, or in the browser when no app takes the link.
class LinkHelper : public virtual Object
{
public:
    void Initialize();

    /// Opens `scheme` + `pageId`, and `webLink` a second later unless the game was left meanwhile.
    /// Ignored while another page is being opened, or when any of the three is empty.
    static void OpenPage(const std::string& scheme, const std::string& pageId, const std::string& webLink);
    /// The game's page on the social network ("find more"), by the remote `find_more_page_id`.
    static void OpenSocialPage();
    /// The game's page on the photo network, by the remote `insta_page_id`.
    static void OpenPhotoPage();
    static void OpenInBrowser(const std::string& link);

private:
    Routine Publish();
    Routine FallBackTo(std::string webLink);

    Inject<MessageBus> _signalBus;
    /// The opening that still waits to see whether an app takes its link.
    RoutineHandle _opening;
};

} // namespace pelmora

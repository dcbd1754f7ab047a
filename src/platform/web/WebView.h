#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "platform/web/WebPage.h"

namespace pelmora::platform
{

/// The desktop's stand-in for an in-app browser: it fetches a page and shows its text and links. It runs no script;
/// a page posts a message through a marked link instead, such as `<a href="message:action = close;">`.
class WebView : public Component
{
public:
    static constexpr int FullProgress = 100;

    struct Settings
    {
        bool transparent = false;
        /// Empty for the default.
        std::string userAgent;
    };

    struct Message
    {
        std::string text;
        /// The address of the page that posted it.
        std::string sender;
    };

    explicit WebView(Settings settings) : _settings(std::move(settings)) {}

    Event<const Message&> OnMessage;
    /// A load has failed, or the server has answered with an error.
    Event<const std::string&> OnError;
    /// `Progress` has grown. With the host that is being loaded.
    Event<const std::string&> OnProgress;

    /// Replaces any load under way. Anything but an http or https address is an error. Reports come in later frames.
    void LoadUrl(std::string url);
    /// Abandons the load without a report.
    void Stop();
    int Progress() const { return _progress; }

    /// It starts hidden, and loads while hidden too.
    void SetVisibility(bool visible) { _view->SetActive(visible); }
    void SetMargins(Insets margins) { GetNode().Fill(margins); }

protected:
    void OnCreated() override;

private:
    Routine Load(std::string url);
    void ReportProgress(int progress, const std::string& host);
    void Follow(const std::string& href);
    void Show(const WebPage& page);

    Settings _settings;
    Ref<Node> _view;
    Ref<Node> _content;
    /// Of the page that is showing.
    std::string _url;
    int _progress = 0;
    CancellationSource _request;
    RoutineRunner _loading;
};

} // namespace pelmora::platform

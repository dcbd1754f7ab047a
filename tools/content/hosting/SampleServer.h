#pragma once

#include "hosting/Site.h"

#include <memory>

namespace pelmora::sample
{

/// Serves the sample site on loopback from threads of its own, drawing each picture when it is first asked for.
/// It answers from the moment it is made:
///
///     SampleServer server({.today = {2026, 12, 26}, .pictures = 40, .config = R"({"energy_enabled": 1})"});
///     Launch(server.Url());
class SampleServer
{
public:
    /// Port 0 picks a free one. Throws when the port is taken.
    explicit SampleServer(const SiteOptions& options = {}, int port = 0);
    /// Serves that tree in place of the sample site.
    explicit SampleServer(Tree site, int port = 0);
    ~SampleServer();

    /// The base address, without a trailing slash.
    std::string Url() const;
    int Port() const;

    /// Makes those files of the site in the background, in that order and at a low priority, and keeps them while it
    /// runs. With `FirstAskedFor`, a new player's first pictures open at once. A request for a file that is under way
    /// waits for that work. A later call takes the place of an earlier one.
    void Prepare(const std::vector<std::string>& paths);

    /// Finishes the requests in hand and refuses further connections.
    void Stop();

private:
    struct Implementation;
    std::unique_ptr<Implementation> _self;
};

} // namespace pelmora::sample

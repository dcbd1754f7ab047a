#pragma once

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/io/Json.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace pelmora::test
{

using Keys = std::vector<std::string>;

/// The content services on a scripted server, without scenes. Nothing is packaged unless a test puts it there.
class ContentTest : public EngineTest
{
public:
    ContentTest();
    ~ContentTest() override;

    /// Makes the services as the start-up does. Called again, it begins another run on the same data.
    void Start(bool online = true);
    /// One update of the catalogue, to its end.
    void Update();
    void SetOnline(bool online);

    /// Serves the page and lists it in the index.
    void Publish(int page, std::int64_t stamp, const Json& pictures);
    /// Serves the collections, the events or the categories, and their stamp.
    void Publish(const std::string& name, std::int64_t stamp, std::string json);

    static DataManager& Data() { return *MainManager::DataManager(); }
    static GameConfig& Config() { return *MainManager::GameConfig(); }
    TexturesManager& Textures() { return *_textures; }
    std::filesystem::path Downloaded(const std::string& name) const { return DataDir() / "Downloads" / name; }

    /// The main list, in display order.
    static Keys LibraryKeys();
    /// The requests that begin with the prefix, without it. Forgets all requests.
    Keys TakeRequests(std::string_view prefix);
    /// The texts of one member in every line of an outbox.
    Keys Outbox(const std::string& name, const std::string& member) const;

    LoopbackServer server;
    TempFolder packaged;
    Object owner;

private:
    Json _index = Json::object();
    std::unique_ptr<TexturesManager> _textures;
};

/// Regular pictures, newest first from that date.
Json Pictures(const Keys& keys, std::int64_t newestDate = 1000);

} // namespace pelmora::test

/*
 * Sets up the content services on a loopback server and lets tests drive them by hand. Start makes
 * the services in their order of dependence and begins a new run when called again. Update then
 * runs one catalogue update, and Publish decides what the server offers it. The server records its
 * requests, which Start clears and TakeRequests reads, so a test sees just what its own run asked
 * for.
 */
#include "ContentTest.h"

#include "content/network/NetworkConnection.h"
#include "engine/core/Text.h"
#include "engine/io/Paths.h"
#include "platform/services/Reachability.h"
#include "progress/ProgressManager.h"

namespace pelmora::test
{

ContentTest::ContentTest()
{
    platform::Options().server = server.Url();
}

ContentTest::~ContentTest()
{
    // Members are destroyed after this body, so quitting here ends the game while the server, the
    // folder and the textures still exist.
    Quit();
}

void ContentTest::Start(bool online)
{
    // The textures are first made further down, so having them means that an earlier run has to be
    // ended.
    if (_textures)
        Restart();
    Paths::SetPackaged(packaged.Path());
    SetOnline(online);
    server.ClearRequests();

    const auto config = std::make_shared<GameConfig>(GameConfig::Load());
    // Without preordered pictures a test's dates alone decide the order, unless it sets some
    // itself.
    config->PreorderedImages.clear();
    MainManager::SetGameConfig(config);
    _textures = std::make_unique<TexturesManager>();
    _textures->Initialize();
    MainManager::SetDataManager(std::make_shared<DataManager>(*_textures));
    // The library manager below takes the progress manager, so this has to be finished first.
    MainManager::SetProgressManager(Await(ProgressManager::CreateProgressManager()));
    MainManager::SetLibraryManager(std::make_shared<LibraryManager>(MainManager::ProgressManager().Get()));
    Step(2);
}

void ContentTest::Update()
{
    MainManager::RoutineHost().StartRoutine(Data().UpdateDataFromServer());
    Wait(2);
}

void ContentTest::SetOnline(bool online)
{
    platform::Use<platform::Reachability>().Force(online);
    // Asked for its effect: the connection state takes up the forced value now and not at some
    // later check.
    NetworkConnection::IsConnectedNow();
}

void ContentTest::Publish(int page, std::int64_t stamp, const Json& pictures)
{
    // The index grows over the calls. Publishing a page again replaces its entry and leaves the
    // others as they were.
    _index[std::to_string(page)] = {{"page", page}, {"modified", stamp}};
    server.ServeJson("/db/pages/index", _index.dump());
    server.ServeJson(fmt::format("/db/pages/{}", page), pictures.dump());
}

void ContentTest::Publish(const std::string& name, std::int64_t stamp, std::string json)
{
    server.ServeJson(fmt::format("/db/{}/meta", name), Json{{"lastupdate", stamp}}.dump());
    server.ServeJson(fmt::format("/db/{0}/{0}", name), std::move(json));
}

Keys ContentTest::LibraryKeys()
{
    Keys keys;
    for (const LevelInfoPtr& picture : MainManager::ProgressManager()->GetAllImages())
        keys.push_back(picture->key);
    return keys;
}

Keys ContentTest::TakeRequests(std::string_view prefix)
{
    Keys requests;
    for (const std::string& path : server.Requests())
    {
        if (path.starts_with(prefix))
            requests.push_back(path.substr(prefix.size()));
    }
    // Requests outside the prefix are forgotten too, so a second call for another prefix in the
    // same run finds nothing.
    server.ClearRequests();
    return requests;
}

Keys ContentTest::Outbox(const std::string& name, const std::string& member) const
{
    Keys texts;
    const std::string lines = ReadText(DataDir() / "Outbox" / (name + ".jsonl"));
    // The line break at the end would otherwise give an empty text, which the parser rejects.
    for (const std::string& line : Text::Split(lines, '\n', Text::Empties::Drop))
        texts.push_back(json::Get<std::string>(Json::parse(line), member));
    return texts;
}

Json Pictures(const Keys& keys, std::int64_t newestDate)
{
    Json pictures = Json::array();
    for (const std::string& key : keys)
    {
        pictures.push_back({{"key", key}, {"date", newestDate}, {"lastupdate", newestDate}});
        // Each later key is one older, so the order of the keys is also the order from newest to
        // oldest.
        --newestDate;
    }
    return pictures;
}

} // namespace pelmora::test

/*
 * Builds the running game that the progress tests work on. `Launch` provides the scripted
 * configuration, binds the services into a container, installs the managers and hands them the
 * test's library and collections; `Relaunch` tears this down and builds it again over the same
 * data folder. The helpers then play pictures through the public calls and look at the files that
 * result.
 */
#include "progress/ProgressTest.h"

#include "app/MainManager.h"
#include "content/remote/AppServicesManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/MessageBus.h"
#include "platform/services/RemoteConfig.h"

namespace pelmora::test
{

namespace
{

class ScriptedRemoteConfig : public platform::RemoteConfig
{
public:
    explicit ScriptedRemoteConfig(const ProgressTest& test) : _test(test) {}

    Task<> Fetch() override { co_return; }
    FetchStatus LastFetchStatus() const override { return FetchStatus::Success; }
    Task<> Activate() override { co_return; }

    Value GetValue(std::string_view key) const override
    {
        // Read from the test's map at each call, so a value changed after the launch is seen by
        // the next reader.
        const auto found = _test.remote.find(key);
        return found == _test.remote.end() ? Value() : Value{found->second, Source::Remote};
    }

private:
    const ProgressTest& _test;
};

} // namespace

LevelInfoPtr Picture(std::string key, Kind kind)
{
    auto picture = std::make_shared<LevelInfo>(std::move(key));
    // The enumerator's position is the code, Bonus 1 and Timed 4, so the order of `Kind` must not
    // change.
    picture->type = static_cast<int>(kind);
    return picture;
}

LevelInfoList Pictures(const Keys& keys)
{
    LevelInfoList pictures;
    for (const std::string& key : keys)
        pictures.push_back(Picture(key));
    return pictures;
}

std::shared_ptr<BooksInfo> Books(std::string_view json)
{
    auto books = std::make_shared<BooksInfo>();
    EXPECT_TRUE(books->Parse(json));
    return books;
}

ProgressTest::~ProgressTest()
{
    // Takes the services down while `remote`, `library` and `books` still exist.
    _services.reset();
}

void ProgressTest::Launch(UserData userData)
{
    platform::Provide<platform::RemoteConfig>(std::make_shared<ScriptedRemoteConfig>(*this));
    AppServicesManager::Initialize();
    // A failure here leaves `Launch` but not the test that called it.
    ASSERT_TRUE(WaitUntil(AppServicesManager::IsInitialized));

    const auto config = std::make_shared<GameConfig>(GameConfig::Load());
    config->FirstImageAfterGdpr = "tutorial";
    config->PreorderedImages.clear();
    MainManager::SetGameConfig(config);

    _services.emplace(nullptr);
    _services->Bind<MessageBus>();
    _services->Bind<TexturesManager>();
    _services->Bind<MainTimer>();
    _services->Bind<ShopContainer>();
    _services->Bind<LivesController>();
    _services->Bind<EnergyController>();

    // `DataManager` needs the textures service bound above, and it is in place before the progress
    // manager is created.
    MainManager::SetDataManager(std::make_shared<DataManager>(_services->Resolve<TexturesManager>()));
    MainManager::SetProgressManager(ProgressManager::CreateProgressManager().Result());
    if (userData == UserData::Loaded)
        Await(Catalogue().GetUserData());
    Progress().UpdateLibrary(library);
    Progress().UpdateBooks(books);
    _services->Initialize();
}

void ProgressTest::Relaunch(TimeSpan away, UserData userData)
{
    _services.reset();
    Restart();
    // Time moves between the quit and the start, so the new launch already sees the later date.
    Clock::Skip(away);
    Launch(userData);
}

ProgressManager& ProgressTest::Progress() const
{
    return *MainManager::ProgressManager();
}

DataManager& ProgressTest::Catalogue() const
{
    return *MainManager::DataManager();
}

LevelProgressDataPtr ProgressTest::Record(const std::string& key)
{
    // Collections are asked first, so a key that is also in the library gives the collection's
    // record.
    return Await(Progress().GetBookLevelInfo(key) ? Progress().GetBookImageProgressData(key)
                                                  : Progress().GetImageProgressDataAsync(key));
}

void ProgressTest::Play(const std::string& key, int finds)
{
    const LevelProgressDataPtr record = Record(key);
    // Counts from zone 0 each time: two finds and then three leave three found, not five.
    for (int zone = 0; zone < finds; ++zone)
    {
        record->SetZone(zone);
        Progress().UpdateProgressAndSave(Progress().GetLevelInfo(key));
    }
}

Keys ProgressTest::FilesOnDisk() const
{
    // Writes are queued, so without the flush the listing could miss them.
    Files::Flush();
    Keys names;
    for (const auto& entry : std::filesystem::directory_iterator(File("")))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace pelmora::test

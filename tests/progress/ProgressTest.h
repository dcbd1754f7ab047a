#pragma once

#include "content/DataManager.h"
#include "content/documents/BooksInfo.h"
#include "engine/scene/Container.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "progress/pictures/LevelProgressData.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

using Keys = std::vector<std::string>;

/// The server's codes for the kinds of picture.
enum class Kind
{
    Regular,
    Bonus,
    Daily,
    Premium,
    Timed
};

LevelInfoPtr Picture(std::string key, Kind kind = Kind::Regular);
LevelInfoList Pictures(const Keys& keys);
/// Collections from their JSON document.
std::shared_ptr<BooksInfo> Books(std::string_view json);

Keys KeysOf(const auto& records)
{
    Keys keys;
    for (const auto& record : records)
        keys.push_back(record->Key());
    return keys;
}

/// The progress service and the currencies on a real data folder, with a scripted remote configuration.
/// A test prepares files and settings and then calls `Launch`.
class ProgressTest : public EngineTest
{
public:
    ~ProgressTest() override;

    enum class UserData
    {
        Loaded,
        NotYet
    };

    /// Starts the services and gives them `library` and `books`.
    void Launch(UserData userData = UserData::Loaded);
    /// Quits without another frame, lets that much time pass and launches again.
    void Relaunch(TimeSpan away = {}, UserData userData = UserData::Loaded);

    ProgressManager& Progress() const;
    DataManager& Catalogue() const;
    ShopContainer& Shop() const { return *ShopContainer::Instance(); }
    LivesController& Lives() const { return *LivesController::Instance(); }
    EnergyController& Energy() const { return *EnergyController::Instance(); }

    /// The record of a library or collection picture.
    LevelProgressDataPtr Record(const std::string& key);
    /// Finds that many differences, saving after each as a level does.
    void Play(const std::string& key, int finds);
    void Finish(const std::string& key) { Play(key, static_cast<int>(Record(key)->Progress.size())); }

    std::filesystem::path File(const std::string& name) const { return DataDir() / "Progress" / name; }
    /// The names in the progress folder, once the queued changes are made.
    Keys FilesOnDisk() const;

    std::map<std::string, std::string, std::less<>> remote;
    LevelInfoList library = Pictures({"a", "b", "c"});
    std::shared_ptr<BooksInfo> books;

private:
    std::optional<Container> _services;
};

} // namespace pelmora::test

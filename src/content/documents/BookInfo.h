#pragma once

#include "content/documents/LevelInfo.h"
#include "content/documents/LocalizationTable.h"

namespace pelmora
{

/// A collection: pictures on one theme, and a reward picture for finishing them all.
class BookInfo : public iInfoForDynamicLibrary
{
public:
    const std::string& Key() const override { return key; }
    /// 0 when it is not a number.
    int Priority() const;
    /// The maximum date when it is missing or unreadable, so that such a collection never starts.
    DateTime StartDate() const;
    /// In the player's language.
    std::string Title() const;

    static constexpr std::string_view ClassName = "BookInfo";
    void Describe(nrbf::Members& member);
    friend bool Read(const Json& value, BookInfo& book);

    std::string key;
    std::string startDate;
    /// It was not in the collections that this device had before.
    bool NewBook = false;
    LocalizationTable Localization;
    OrderedMap<std::string, std::shared_ptr<BookImageInfo>> Images;
    OrderedMap<std::string, std::shared_ptr<BookRewardImageInfo>> Reward;

private:
    std::string _priority;
};

} // namespace pelmora

/*
 * Reads the outside addresses from a JSON asset anew on each call and keeps nothing in between;
 * when loading yields no document, an empty `Json` stands in and the member reads run on that.
 */
#include "services/links/LinkSettings.h"

#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace pelmora
{

LinkSettings LinkSettings::Load()
{
    const Json file = json::Load(Paths::Assets() / "Configs/links.json").value_or(Json());
    LinkSettings settings;
    json::ReadMember(file, "productName", settings.ProductName);
    json::ReadMember(file, "supportAddress", settings.SupportAddress);
    json::ReadMember(file, "socialAppPrefix", settings.Social.AppPrefix);
    json::ReadMember(file, "socialWebPrefix", settings.Social.WebPrefix);
    json::ReadMember(file, "photoAppPrefix", settings.Photo.AppPrefix);
    json::ReadMember(file, "photoWebPrefix", settings.Photo.WebPrefix);
    return settings;
}

} // namespace pelmora

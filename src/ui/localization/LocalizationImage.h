#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "ui/localization/PlatformLanguage.h"

#include <map>

namespace pelmora
{

/// Gives the image on its node a sprite and a size for each language; one without its own shows the English.
class LocalizationImage : public Component
{
public:
    struct LocalizationParams
    {
        Sprite sprite;
        Vec2 size;
    };

    using Table = std::map<PlatformLanguage, LocalizationParams>;

    explicit LocalizationImage(Table params) : _params(std::move(params)) {}

    static void TranslateAll();
    void Translate();

protected:
    void OnCreated() override;

private:
    Table _params;
};

} // namespace pelmora

#pragma once

#include "progress/ProgressTypes.h"
#include "ui/kit/Tokens.h"

namespace pelmora
{

class PreviewLoader;

namespace kit
{
class Dialog;
}

/// The framed preview that heads a dialog about one picture, with the mark of the picture's kind on its corner.
/// Without it, the dialog's medallion shows.
class DialogPreview
{
public:
    void Build(kit::Dialog& dialog, std::string icon, ThemedColor tone);

    void Show(const LevelInfo& picture, bool withImageBlock = true) const;
    void Release() const;

private:
    Ref<Node> _imageBlock;
    Ref<Node> _medallion;
    Ref<PreviewLoader> _preview;
};

} // namespace pelmora

#pragma once

#include "content/textures/TextureCallback.h"
#include "engine/core/Cancellation.h"
#include "engine/scene/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class LoaderAnimation;
class RawImage;
class TexturesManager;

/// Fills the raw image on its node with a preview. It has at most one request or one counted use of a texture,
/// drops answers that come late, and gives back only what it took, so that any number of views can share a preview.
class PreviewLoader : public Component
{
public:
    enum class Kind
    {
        Picture,
        Book,
        Event,
        Category,
        HiddenEventItem,
        FoundEventItem
    };

    /// With a spinner, which turns from shortly after `Load` until a preview is shown. When none can be had, a faint
    /// picture takes its place, so that the frame does not seem to wait for ever.
    explicit PreviewLoader(bool withSpinner = true) : _withSpinner(withSpinner) {}

    /// Releases what it had and asks for another. `onAnswer` is told whether a preview came, unless that is superseded.
    void Load(Kind kind, std::string key, std::function<void(bool)> onAnswer = {});
    /// Withdraws the request or gives the texture back, and shows nothing.
    void Release();
    /// Only turns the spinner, for a view that does not know yet what it will show.
    void ShowWaiting();

    bool IsLoading() const { return static_cast<bool>(_request); }
    bool IsShown() const { return static_cast<bool>(_texture); }
    RawImage& Image() const { return *_image; }

protected:
    void OnCreated() override;
    void OnDestroy() override { Release(); }

private:
    void Ask(Kind kind);
    void ApplyTex(const Texture& texture);
    void StopLoadingTexture();
    /// Gives the texture back and empties the image.
    void UnloadAndDestroyTexture();

    bool _withSpinner;
    Inject<TexturesManager> _texturesManager;
    Ref<RawImage> _image;
    Ref<LoaderAnimation> _loader;
    Ref<Node> _missing;

    std::string _key;
    TextureCallback _request;
    std::function<void(bool)> _onAnswer;
    CancellationSource _cancelTokenSource;
    Texture _texture;
    Tween _fadeIn;
};

} // namespace pelmora

/*
 * Puts a preview on a raw image and keeps the request, the texture and the token in step. `Load`
 * clears the old state, starts the spinner and asks the data manager; the answer comes back
 * through `ApplyTex`, which trades the request for the texture. `Release` undoes whichever stage
 * was reached. The request is cleared before a texture is stored, so `IsLoading` and `IsShown` are
 * never both true.
 */
#include "ui/cells/PreviewLoader.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"
#include "ui/widgets/LoaderAnimation.h"

namespace pelmora
{

void PreviewLoader::OnCreated()
{
    _image = GetNode().Get<RawImage>();
    if (!_withSpinner)
        return;
    _loader = GetNode().AddChild<LoaderAnimation>("Loader");
    _missing = kit::Icon(GetNode(), "image", 120, kit::Tone::Muted).GetNode().SetName("Missing").SetActive(false);
}

void PreviewLoader::Load(Kind kind, std::string key, std::function<void(bool)> onAnswer)
{
    Release();
    ShowWaiting();
    _key = std::move(key);
    _onAnswer = std::move(onAnswer);
    // Without a data manager nothing is asked: the loader keeps waiting and `onAnswer` is not
    // called.
    if (MainManager::DataManager())
        Ask(kind);
}

void PreviewLoader::Ask(Kind kind)
{
    const CancellationToken token = _cancelTokenSource.Renew();
    // The token belongs to this request alone. If A is loaded and then B, a late texture for A
    // finds its token cancelled and is given back, since it counts as a use, and B's image stays
    // untouched.
    _request = {this, [this, token](const Texture& texture) {
                    if (!token.IsCancelled())
                        ApplyTex(texture);
                    else if (texture)
                        _texturesManager->UnloadImageTexture(texture);
                }};

    DataManager& data = *MainManager::DataManager();
    if (kind == Kind::Picture)
        data.GetImagePreview(_key, _request, token);
    else if (kind == Kind::Book)
        data.GetBookPreview(_key, _request, token);
    else if (kind == Kind::Event)
        data.GetEventPreview(_key, _request, token);
    else if (kind == Kind::Category)
        data.GetCategoryPreview(_key, _request, token);
    else
        data.GetEventItemPreview(_key, kind == Kind::FoundEventItem, _request, token);
}

void PreviewLoader::ApplyTex(const Texture& texture)
{
    constexpr float FadeTime = 0.15f;
    // Cleared first, so that a later `Release` gives back the texture and does not withdraw a
    // request already answered.
    _request = {};
    _texture = texture;
    if (texture)
    {
        _image->SetTexture(texture);
        _fadeIn = Animate::Fade(GetNode().Ensure<CanvasGroup>().SetAlpha(0), 1, FadeTime);
    }
    if (_loader)
    {
        _loader->Stop();
        _missing->SetActive(!texture);
    }
    // Comes last, so that the callback sees the final state; an empty texture reports false.
    CallOnce(_onAnswer, IsShown());
}

void PreviewLoader::ShowWaiting()
{
    // A spinner that already turns is left alone, so repeated calls do not start its delay again.
    if (!_loader || IsShown() || _loader->IsPlaying())
        return;
    // A preview read from the disk comes in a frame or two, over the empty frame, and then needs no spinner.
    constexpr float SpinnerDelay = 0.4f;
    _missing->SetActive(false);
    _loader->Play(SpinnerDelay);
}

void PreviewLoader::Release()
{
    StopLoadingTexture();
    UnloadAndDestroyTexture();
    if (_loader)
    {
        _loader->Stop();
        _missing->SetActive(false);
    }
}

void PreviewLoader::StopLoadingTexture()
{
    // Cancelled before the request is withdrawn, so that an answer arriving from here on is turned
    // away.
    _cancelTokenSource.Cancel();
    _onAnswer = nullptr;
    const TextureCallback request = std::exchange(_request, {});
    if (request && _texturesManager)
        _texturesManager->StopLoadingTexture(_key, request);
}

void PreviewLoader::UnloadAndDestroyTexture()
{
    // Emptied as it is read, so that a second release cannot give the same use back twice.
    const Texture texture = std::exchange(_texture, {});
    if (texture && _texturesManager)
        _texturesManager->UnloadImageTexture(texture);
    // Completed, not just stopped, so that the group ends at full alpha. The spinner and the
    // missing icon sit under it and would otherwise stay half faded.
    _fadeIn.Complete();
    _image->SetTexture({});
}

} // namespace pelmora

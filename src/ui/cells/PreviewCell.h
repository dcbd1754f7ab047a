#pragma once

#include "foundation/collections/IPoolable.h"
#include "foundation/routines/TaskHelper.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Buttons.h"
#include "ui/lists/BaseInfoView.h"

namespace pelmora
{

/// What the cells with a preview have in common: a tappable frame that ignores taps until its picture is there.
template <class T>
class PreviewCell : public BaseInfoView<T>, public IPoolable
{
public:
    void Activate(int tickDelay = 0) override
    {
        _content->SetActive(true);
        const CancellationToken delay = _delayedLoad.Renew();
        if (!this->Info)
            _preview->ShowWaiting();
        else if (tickDelay > 0)
            TaskHelper::WaitTime(static_cast<float>(tickDelay) * TickSeconds, delay).Then(this, [this] { LoadOnce(); });
        else
            LoadOnce();
    }

    void Deactivate() override
    {
        _delayedLoad.Cancel();
        _content->SetActive(false);
        _preview->Release();
        ResetView();
        this->Info = nullptr;
    }

    void ResetTexture() { Deactivate(); }

    /// Raises `OnClick` if the preview is shown, and returns whether it did.
    bool InvokeClick()
    {
        if (!_preview->IsShown())
            return false;
        this->OnClick.Raise(this->Info);
        return true;
    }

    void OnSpawn() override { this->GetNode().SetActive(true); }
    void OnCreate() override { this->GetNode().SetActive(false); }
    void OnDespawn() override
    {
        Deactivate();
        OnCreate();
    }

protected:
    /// Makes the frame with the picture in it, and returns the node over it that the marks go on.
    Node& BuildFrame(RawImage::Fit fit, float padding = 0)
    {
        _button = kit::Tappable(this->GetNode(), "Picture");
        _button->OnTap(this, &PreviewCell::InvokeClick);
        _content = _button->GetNode().SetActive(false);

        Node& card = kit::Card(_button->Face(), "Viewport");
        Node& picture = card.AddChild<RawImage>("Image", fit, padding > 0 ? 0 : kit::CardRadius).GetNode();
        _preview = picture.Fill(Insets::All(padding)).Add<PreviewLoader>();
        return card.AddChild("Marks");
    }

    virtual void LoadTexture() = 0;
    /// Hides every mark.
    virtual void ResetView() = 0;

    Ref<kit::TapButton> _button;
    Ref<PreviewLoader> _preview;

private:
    static constexpr float TickSeconds = 0.05f;

    void LoadOnce()
    {
        if (!_preview->IsLoading() && !_preview->IsShown())
            LoadTexture();
    }

    Ref<Node> _content;
    CancellationSource _delayedLoad;
};

} // namespace pelmora

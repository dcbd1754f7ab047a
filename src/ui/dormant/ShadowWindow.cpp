/*
 * Puts one spinner in the window's content; Initialize shows and plays it or leaves it inactive,
 * and the start of hiding switches it off and stops it.
 */
#include "ui/dormant/ShadowWindow.h"

#include "ui/widgets/LoaderAnimation.h"

namespace pelmora
{

namespace
{
constexpr float SpinnerSize = 160;
}

void ShadowWindow::Build()
{
    _loadingAnim = Content().AddChild<LoaderAnimation>("Loading", SpinnerSize);
}

void ShadowWindow::Initialize(bool withLoadingIcon)
{
    _loadingAnim->GetNode().SetActive(withLoadingIcon);
    if (withLoadingIcon)
        _loadingAnim->Play();
}

void ShadowWindow::OnStartHide()
{
    _loadingAnim->GetNode().SetActive(false);
    _loadingAnim->Stop();
}

} // namespace pelmora

#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

class LoaderAnimation;

/// Only dims the screen and holds off taps, with a spinner if asked.
class ShadowWindow : public BaseWindow
{
public:
    void Initialize(bool withLoadingIcon);
    void OnStartHide() override;

protected:
    void Build() override;

private:
    Ref<LoaderAnimation> _loadingAnim;
};

} // namespace pelmora

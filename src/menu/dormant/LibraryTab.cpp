/*
 * Runs a page whose subtabs share one header: scroll events and tab changes both end in
 * UpdateHeader, which copies the showing grid's offset to the header. Activation sets up the
 * category strip first and updates it last, once the subtab is active.
 */
#include "menu/dormant/LibraryTab.h"

#include "engine/canvas/input/ScrollView.h"
#include "ui/widgets/ScrollShadow.h"

namespace pelmora
{

void LibraryTab::OnCreated()
{
    Build();
    for (const Ref<ScrollView>& scroll : _scrollRects)
        scroll->OnValueChanged.Subscribe(this, &LibraryTab::UpdateHeader);
    _subtabController->OnChangedTab.Subscribe(this, [this] { StartRoutine(UpdateHeaderSoon()); });
}

void LibraryTab::OnActivate(bool silent)
{
    _categoriesPanel->Initialize();
    MenuWindowTab::OnActivate(silent);
    _bannerScroller->Activate();
    // The first activation picks All; later ones keep the current subtab.
    if (!_subtabController->Inited())
        _subtabController->Init(LibraryTabs::All);
    _subtabController->OnActivate(silent);
    _categoriesPanel->UpdateView();
    StartRoutine(UpdateHeaderSoon());
}

void LibraryTab::OnDeactivate()
{
    _bannerScroller->Deactivate();
    MenuWindowTab::OnDeactivate();
    _subtabController->OnDeactivate();
    _categoriesPanel->Deactivate();
}

Routine LibraryTab::UpdateHeaderSoon()
{
    constexpr int FramesToLayOutGrid = 3;
    for (int frame = 0; frame < FramesToLayOutGrid; ++frame)
        co_await NextFrame();
    UpdateHeader();
}

void LibraryTab::UpdateHeader()
{
    // Only the showing grid may move the header; with none showing, it stays put.
    const auto shown = std::ranges::find_if(_scrollRects, [](const auto& each) { return each->IsActiveAndEnabled(); });
    if (shown == _scrollRects.end())
        return;
    // An offset of 50 puts the header at 50 and turns the shadow on.
    const float offset = (*shown)->Content().Position().y;
    _header->SetY(offset);
    _scrollShadow->OnValueChanged(offset > 0);
}

} // namespace pelmora

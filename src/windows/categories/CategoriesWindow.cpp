/*
 * Fills the category list, marks the current category and reports the one the player picks.
 * Initialize rebuilds the entries before it selects, because Select looks the entry up in
 * `_buttons` and scrolls by the heights that BuildEntries has just set.
 */
#include "windows/categories/CategoriesWindow.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/CategoriesModel.h"
#include "engine/canvas/input/ScrollView.h"
#include "menu/library/CategoriesPanel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theme/switchers/ActiveSwitcher.h"
#include "ui/theme/switchers/ColorSwitcher.h"
#include "ui/widgets/ButtonWithLabel.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void CategoriesWindowItem::Initialize(std::string title, Callback onClick)
{
    _button->Text->SetText(std::move(title));
    _button->OnTap(this, std::move(onClick));
}

void CategoriesWindowItem::SetSelected(bool selected)
{
    _colorSwitcher->SetState(selected);
    _activeSwitcher->SetState(selected);
}

void CategoriesWindow::Initialize(std::function<void(const std::string&)> onSelect)
{
    _onSelect = std::move(onSelect);
    BuildEntries();
    Select(CategoriesPanel::CategoryKey());
}

void CategoriesWindow::BuildEntries()
{
    // Anew at each opening, since an update of the catalogue may have changed them.
    Node& list = _scrollRect->Content();
    list.DestroyChildren();
    _buttons.clear();
    if (const std::shared_ptr<CategoriesModel>& categories = MainManager::DataManager()->CategoriesData())
    {
        for (const auto& [key, category] : categories->Items)
        {
            auto& entry = list.AddChild<CategoriesWindowItem>("Category." + key);
            // The size counts the entries already added, so the third starts at 124 * 2 = 248.
            entry.GetNode().DockTop(CategoriesWindowItem::Height,
                                    {.top = CategoriesWindowItem::Height * _buttons.size()});
            entry.Initialize(LocalizationManager::TranslateKey(category->Localization, "title", ""),
                             [this, key = key] { OnChosen(key); });
            _buttons[key] = entry;
        }
    }

    // The frame is the space above and below the list, 200 + 44 = 244. Eight entries need 244 +
    // 992 = 1236 and fit without scrolling; nine need 1360, so the window stops at 1308 and the
    // list scrolls.
    const float frame = _scrollRect->GetNode().Margins().Total().y;
    list.SetHeight(CategoriesWindowItem::Height * _buttons.size()).SetY(0);
    _windowContent->SetHeight(std::min(frame + list.Height(), MAX_HEIGHT));
    _scrollRect->SetEnabled(frame + list.Height() > MAX_HEIGHT);
}

void CategoriesWindow::Select(const std::string& key)
{
    const Ref<CategoriesWindowItem> entry = _buttons.GetOr(key);
    if (!entry)
        return;
    entry->Select();

    Node& list = _scrollRect->Content();
    const float viewHeight = _scrollRect->GetNode().Height();
    // Puts the middle of the entry in the middle of the view, then keeps the list within its ends.
    // In a view of 1064, an entry at 1240 gives 1240 - 470 = 770, while one at 248 gives -222 and
    // so 0.
    const float centered = entry->GetNode().Margins().top + (CategoriesWindowItem::Height - viewHeight) / 2;
    list.SetY(std::clamp(centered, 0.0f, std::max(list.Height() - viewHeight, 0.0f)));
}

void CategoriesWindow::OnChosen(const std::string& key)
{
    // Reported before closing, because OnHidden drops the callback.
    CallOnce(_onSelect, key);
    _windowsManager->Close(*this);
}

void CategoriesWindow::OnHidden()
{
    _onSelect = nullptr;
    for (const auto& [key, entry] : _buttons)
        entry->Deselect();
}

} // namespace pelmora

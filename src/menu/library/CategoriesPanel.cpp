/*
 * Keeps the chosen category key and shows it in a strip of chips. The key is shared and lives
 * apart from the strip, so it can be changed while no strip exists. Initialize follows the
 * categories document and supplies a first key, UpdateView turns the document into chips, and
 * Select lights the chosen chip and starts the routine that scrolls it to the middle.
 */
#include "menu/library/CategoriesPanel.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/core/Statics.h"
#include "engine/tween/Animate.h"
#include "foundation/utilities/AdvancedMethods.h"
#include "menu/library/CategoryPanelItem.h"
#include "menu/tabs/SelectController.h"
#include "ui/kit/Words.h"
#include "ui/windows/WindowsManager.h"
#include "windows/categories/CategoriesWindow.h"

namespace pelmora
{

namespace
{

constexpr float ScrollDelay = 0.1f;
constexpr float ScrollSeconds = 0.2f;

// The strip created last, and the only one that ChangeCategory tells about a new key.
Ref<CategoriesPanel> instance;
std::string categoryKey;

const StaticReset reset([] {
    instance = nullptr;
    categoryKey.clear();
});

} // namespace

const std::string& CategoriesPanel::CategoryKey()
{
    return categoryKey;
}

void CategoriesPanel::ChangeCategory(const std::string& key, bool silence)
{
    const std::shared_ptr<CategoriesModel>& categories = MainManager::DataManager()->CategoriesData();
    // Until the document is loaded, no key can be chosen.
    if (key == categoryKey || !categories || !categories->Items.GetOr(key))
        return;

    // Stored before the early return, so that a silent change is picked up when UpdateView next
    // selects this key.
    categoryKey = key;
    if (silence || !instance)
        return;
    instance->Select(categoryKey);
    instance->OnChange.Raise(categoryKey);
}

void CategoriesPanel::OnCreated()
{
    Build();
    instance = this;
}

void CategoriesPanel::Initialize()
{
    MainManager::DataManager()->OnCategoriesUpdated.Subscribe(this, &CategoriesPanel::UpdateView);
    // The configured category is only a starting point: a key that is already chosen survives
    // reopening the strip.
    if (categoryKey.empty())
        categoryKey = RemoteConfigManager::GetLocalString(RemoteKey::start_category);
}

void CategoriesPanel::UpdateView()
{
    const std::shared_ptr<CategoriesModel>& categories = MainManager::DataManager()->CategoriesData();
    if (!categories || categories->Items.empty())
        return;

    for (const auto& [key, category] : categories->Items)
    {
        if (!category)
            continue;
        // A chip is made once for each key and then reused, so a newer document only gives it new
        // contents.
        if (!_items.GetOr(key))
            AddChip(key);
        category->UpdateColor();
        _items[key]->Init(category);
        _items[key]->Activate();
    }

    // Taken from the chips and not from the document, so that positions here agree with the index
    // Select finds in the same map. The counter below therefore includes chips whose category has
    // been dropped.
    std::vector<Ref<Node>> chips;
    for (const auto& [key, item] : _items)
        chips.push_back(item->GetNode());
    _selectController->Initialize(std::move(chips));
    kit::SetWords(*_counterText, kit::Raw(std::to_string(_items.size())));
    _allCategoriesButton->SetActive(true);
    Select(categoryKey);
}

void CategoriesPanel::Deactivate()
{
    MainManager::DataManager()->OnCategoriesUpdated.Unsubscribe(this);
    for (const auto& [key, item] : _items)
        item->Deactivate();
}

void CategoriesPanel::AddChip(const std::string& key)
{
    CategoryPanelItem& chip = _scrollRect->Content().AddChild<CategoryPanelItem>("Category." + key);
    // The key is copied into the callback, because the reference may be gone by the time of a
    // click.
    chip.OnClick.Subscribe(this, [key] { ChangeCategory(key, false); });
    _items[key] = chip;
}

void CategoriesPanel::OpenList()
{
    _windowsManager->OpenWindow<CategoriesWindow>()->Initialize(
        [](const std::string& key) { ChangeCategory(key, false); });
}

void CategoriesPanel::Select(const std::string& key)
{
    if (key.empty() || _items.empty())
        return;

    // The chip lit before is not remembered, so all are reset.
    for (const auto& [itemKey, item] : _items)
        item->OnDeselect();
    const int index = AdvancedMethods::IndexOf(_items, key);
    if (index >= 0)
        _selectController->Set(index, false);
    // An unknown key lights the first chip and leaves the underline where it was.
    const Ref<CategoryPanelItem> chosen = AdvancedMethods::ElementAt(_items, std::max(index, 0)).second;
    chosen->OnSelect();
    // Stops a centring that is still waiting for its frames, so that an earlier choice cannot
    // scroll the strip after this one.
    _centring.Stop();
    _centring = MainManager::RoutineHost().StartRoutine(ScrollTo(chosen->GetNode()));
}

Routine CategoriesPanel::ScrollTo(Ref<Node> chip)
{
    // Chips may have been added in this very frame, so their sizes and positions are read only
    // after a wait for layout.
    co_await NextFrame();
    co_await NextFrame();

    Node& content = _scrollRect->Content();
    const float viewWidth = _scrollRect->Viewport().Width();
    // Adding the rectangle's left edge to the position gives the chip's middle wherever its pivot
    // lies.
    const float middle = chip->LocalPosition().x + chip->LocalRect().x + chip->Width() / 2;
    // The clamp keeps the content from being pulled past either end. With content 1500 wide in a
    // view of 1000, a middle at 700 gives 200, while one at 1300 gives 800, cut to 500. Content
    // narrower than the view stays at 0.
    const float distance = std::clamp(middle - viewWidth / 2, 0.0f, std::max(content.Width() - viewWidth, 0.0f));
    // A fling or an earlier tween would compete with the new one for the content's position, so
    // both are ended first.
    _scrollRect->StopMovement();
    _scrollTween.Kill();
    _scrollTween = Animate::MoveX(content, -distance, ScrollSeconds).SetDelay(ScrollDelay);
}

} // namespace pelmora

#pragma once

#include "content/documents/CategoriesModel.h"
#include "ui/lists/BaseInfoView.h"

namespace pelmora
{

class Image;
class PreviewLoader;
class TabButton;

/// One chip of the category strip: a small picture and a title. It is as wide as they need.
class CategoryPanelItem : public BaseInfoView<CategoryItemModel>
{
public:
    void Init(std::shared_ptr<CategoryItemModel> category) override;
    void Activate(int tickDelay = 0) override;
    void Deactivate() override;

    void OnSelect() { SetSelected(true); }
    void OnDeselect() { SetSelected(false); }

protected:
    void OnCreated() override;

private:
    void SetSelected(bool selected);

    Ref<TabButton> _tabButton;
    /// Stands in for the picture until that has come.
    Ref<Image> _placeholder;
    Ref<PreviewLoader> _preview;
    Color _color = Color::White();
};

} // namespace pelmora

#pragma once

#include "ui/cells/ImageView.h"
#include "ui/lists/BaseDynamicLibrary.h"

namespace pelmora
{

/// A cell for the pictures of a collection, which drives a picture cell inside it.
class BookImageView : public BaseInfoView<BookImageInfo>
{
public:
    void Init(std::shared_ptr<BookImageInfo> info) override;
    void Activate(int tickDelay = 0) override { _imageView->Activate(tickDelay); }
    void Deactivate() override;
    void SetNewIndicator(bool isNew) override { _imageView->SetNewIndicator(isNew); }
    void OnSetView(int index) override;

protected:
    void OnCreated() override { _imageView = MakeCell<ImageView>(GetNode()); }

private:
    Ref<ImageView> _imageView;
};

/// The grid of those cells.
class BookImagesDynamicLibrary : public BaseDynamicLibrary<BookImageInfo, BookImageView>
{
public:
    explicit BookImagesDynamicLibrary(ListSettings settings = {})
        : BaseDynamicLibrary(MakeCell<BookImageView>, {}, settings)
    {}
};

} // namespace pelmora

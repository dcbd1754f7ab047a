/*
 * Passes each call on to the inner picture cell; Info is set by Init and cleared by Deactivate
 * alongside it.
 */
#include "ui/dormant/lists/BookImageView.h"

namespace pelmora
{

void BookImageView::Init(std::shared_ptr<BookImageInfo> info)
{
    Info = info;
    _imageView->Init(std::move(info));
}

void BookImageView::Deactivate()
{
    Info = nullptr;
    _imageView->Deactivate();
}

void BookImageView::OnSetView(int index)
{
    _imageView->OnSetView(index);
    BaseInfoView::OnSetView(index);
}

} // namespace pelmora

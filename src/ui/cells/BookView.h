#pragma once

#include "ui/cells/ImageView.h"

namespace pelmora
{

/// The picture cell of a collection's window, which shows only progress, completion and the energy price.
class BookView : public ImageView
{
protected:
    Task<LevelProgressDataPtr> LoadRecord() override;
    void ShowKindMarks(const LevelProgressData*) override {}
};

} // namespace pelmora

#pragma once

#include "progress/currency/ACurrencyController.h"

namespace pelmora
{

/// Lives, of which every miss costs one.
class LivesController : public ACurrencyController
{
public:
    LivesController();

    /// Empty until `Initialize`.
    static Ref<LivesController> Instance();

    int LevelPrice() const override { return 1; }
    bool IsTimeToShowNotEnough(const LevelInfoPtr& picture) const override;
    /// Spends one life, whatever the count.
    bool TryUse(int count) override;

protected:
    void OnFirstInitialize() override;
};

} // namespace pelmora

#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/core/Task.h"
#include "progress/ProgressTypes.h"
#include "ui/cells/PreviewCell.h"

namespace pelmora
{

/// The cell of one picture: its preview, under marks that say what kind it is and how far the player has got.
class ImageView : public PreviewCell<LevelInfo>
{
public:
    /// The remote switch as it stood when a cell first asked in this run.
    static bool IsDisabledPremiumLevel();

    void Init(LevelInfoPtr info) override;
    void SetNewIndicator(bool isNew) override { _newIcon->SetActive(isNew); }
    /// For a cell whose picture starts without energy.
    void OmitEnergyPrice() { _showsEnergyPrice = false; }
    /// Brings every mark up to date with the picture's progress.
    Task<> SetProgress();

protected:
    void OnCreated() override;
    virtual Task<LevelProgressDataPtr> LoadRecord();
    virtual void ShowKindMarks(const LevelProgressData* record);

private:
    void Build();
    void BuildTopMarks(Node& marks);
    void BuildBottomMarks(Node& marks);

    void LoadTexture() override;
    void ResetView() override;
    void HideProgressMarks();
    void OnModified();
    void OnUpdateRemoteConfig();
    void ShowProgress(const LevelProgressData& record);
    void ActivateEnergyPrice(const LevelProgressData& record);

    Ref<Node> _newIcon;
    Ref<Node> _progressObject;
    Ref<Image> _progressImage;
    Ref<Label> _progressText;
    Ref<Node> _completedIcon;
    Ref<Node> _specialIcon;
    Ref<Node> _specialIconBig;
    Ref<Node> _specialAds;
    Ref<Node> _bookBonus;
    Ref<Image> _bonusIcon;
    Ref<Node> _premiumIconTop;
    Ref<Node> _premiumIconBottom;
    Ref<Label> _premiumPriceText;
    Ref<Node> _timerIconTop;
    Ref<Node> _timerIconBottom;
    Ref<Node> _energyIcon;
    Ref<Label> _energyPriceText;
    bool _showsEnergyPrice = true;
};

} // namespace pelmora

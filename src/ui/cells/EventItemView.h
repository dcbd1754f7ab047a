#pragma once

#include "content/documents/EventInfo.h"
#include "ui/cells/PreviewCell.h"

namespace pelmora
{

/// The tile of one item of an event: a silhouette until it is found or a video reveals it. A tap asks for that.
class EventItemView : public PreviewCell<EventItem>
{
public:
    void Init(std::shared_ptr<EventItem> item) override;
    void Activate(int tickDelay = 0) override;
    void Deactivate() override;
    /// Brings the marks up to date with what the player has found and unlocked.
    void SetProgress();

    /// Its preview has been answered, or it has none to wait for.
    bool IsActive = false;

protected:
    void OnCreated() override;

private:
    void LoadTexture() override;
    void ResetView() override;
    void ReadProgress();
    bool IsRevealed() const { return _isFound || _isUnlocked; }

    Ref<Node> _shadow;
    Ref<Node> _foundPanel;
    Ref<Node> _adIcon;
    bool _isFound = false;
    bool _isUnlocked = false;
};

} // namespace pelmora

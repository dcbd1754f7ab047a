#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace pelmora
{

class Image;

/// The row of dots that says which page of a carousel is showing. It hides while there is only one page.
class UIDots : public Component
{
public:
    void SetupDots(int count);
    void SetCurrentDot(int index);
    void Next() { Step(1); }
    void Prev() { Step(-1); }
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    /// Those out of use included.
    int DotsCount() const { return static_cast<int>(_dots.size()); }
    int CurrentIndex() const { return _currentIndex; }

protected:
    void OnCreated() override;

private:
    void Step(int by);
    void Highlight(int index, bool active);

    std::vector<Ref<Image>> _dots;
    int _activeDotsAmount = 0;
    int _currentIndex = -1;
};

} // namespace pelmora

#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace pelmora
{

class Label;

/// Gives a row of labels one size of text: the largest at which every one of them fits, so that a long word in one
/// language does not leave its label smaller than its neighbours. It follows their texts and widths as they change.
class SharedTextSize : public Component
{
public:
    /// Their sizes as they are now are what they are given while there is room.
    explicit SharedTextSize(std::vector<Ref<Label>> labels);

protected:
    void LateUpdate() override;

private:
    struct Seen
    {
        std::string text;
        float width = 0;
        bool operator==(const Seen&) const = default;
    };

    std::vector<Seen> Look() const;
    float FittingSize() const;

    std::vector<Ref<Label>> _labels;
    std::vector<float> _fullSizes;
    float _leastScale = 1;
    std::vector<Seen> _seen;
};

} // namespace pelmora

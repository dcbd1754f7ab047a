#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace pelmora
{

class Label;

/// Shows the frame rate, averaged over the last few frames.
class FpsField : public Component
{
public:
    explicit FpsField(Label& field);

protected:
    void Update() override;

private:
    Ref<Label> _field;
    std::deque<float> _list;
};

} // namespace pelmora

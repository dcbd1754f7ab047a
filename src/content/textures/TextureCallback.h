#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace pelmora
{

/// Who receives a preview: `{this, &Cell::ApplyTex}`, or an owner and a lambda. It does nothing once its owner is
/// gone. Two that name the same handler of the same owner are equal, which is how a request is withdrawn.
class TextureCallback
{
public:
    TextureCallback() = default;

    template <class Self, class Handler>
    TextureCallback(Self* owner, Handler handler)
        : _owner(owner), _id(detail::IdOf(handler)), _call(Guard(owner, std::move(handler)))
    {}

    explicit operator bool() const { return _call != nullptr; }
    bool IsAlive() const { return _call && _owner.IsAlive(); }
    bool operator==(const TextureCallback& other) const { return _owner == other._owner && _id == other._id; }

    /// An empty texture means that there is none to give.
    void operator()(const Texture& texture) const
    {
        if (_call)
            _call(texture);
    }

private:
    Owner _owner;
    detail::HandlerId _id;
    std::function<void(const Texture&)> _call;
};

} // namespace pelmora

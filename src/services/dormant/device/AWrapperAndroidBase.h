#pragma once

#include "platform/device/AndroidObject.h"

namespace pelmora
{

/// The base for a wrapper of a plug-in class that wants to be handed the activity before its first use.
class AWrapperAndroidBase
{
public:
    virtual ~AWrapperAndroidBase() = default;

    /// Keeps the current activity for every wrapper.
    static void InitializeActivity();
    virtual void Initialize();

protected:
    virtual std::string ClassName() const = 0;

    platform::AndroidObject _class;
};

} // namespace pelmora

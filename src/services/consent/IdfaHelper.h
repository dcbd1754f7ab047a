#pragma once


namespace pelmora
{

// UNBUILT
class IdfaHelper
{
public:
    static bool ATTSuccess() { return false; }
};

} // namespace pelmora

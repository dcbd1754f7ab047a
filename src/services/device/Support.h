#pragma once

namespace pelmora
{

// UNBUILT
class Support
{
public:
    void SendEmail() {}
};

} // namespace pelmora

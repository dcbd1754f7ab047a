#pragma once

namespace pelmora
{

/// How a content load ended. After a failure `Data` is empty.
template <class T>
struct AsyncResult
{
    bool Success = false;
    T Data{};
};

} // namespace pelmora

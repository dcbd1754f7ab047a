#pragma once

#include <atomic>
#include <exception>
#include <memory>

namespace pelmora
{

/// Ends a task or a routine quietly. Awaiting work that was cancelled, or whose owner is gone, throws it.
struct Cancelled : std::exception
{
    const char* what() const noexcept override { return "cancelled"; }
};

/// Tells work whether it is still wanted. Safe on any thread; a default token is never cancelled.
class CancellationToken
{
public:
    bool IsCancelled() const { return _flag && *_flag; }

    void ThrowIfCancelled() const
    {
        if (IsCancelled())
            throw Cancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<std::atomic<bool>> _flag;
};

/// Hands out tokens and cancels them, at the latest when it is destroyed.
class CancellationSource
{
public:
    CancellationSource() { Renew(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() { *_token._flag = true; }

    /// Cancels the tokens handed out so far and returns a fresh one.
    CancellationToken Renew()
    {
        if (_token._flag)
            Cancel();
        _token._flag = std::make_shared<std::atomic<bool>>(false);
        return _token;
    }

private:
    CancellationToken _token;
};

} // namespace pelmora

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace pelmora
{

/// An open file that closes itself. It reads as false when opening failed, and `errno` says why.
class FileDescriptor
{
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666))
    {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (*this)
            close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

} // namespace pelmora

/*
 * Writes a tree of files to disk from several threads, which take entries from one shared iterator
 * and keep one count and one failure, all under a single mutex. Making and writing a file happen
 * outside the lock. A failure stops the handing out of further entries, and is rethrown once all
 * workers have been joined.
 */
#include "hosting/Tree.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <thread>

namespace pelmora::sample
{
namespace
{

// By way of another name, so that a host that is serving the folder never hands out half a file.
void WriteFile(const std::filesystem::path& file, ByteView bytes)
{
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream stream(partial, std::ios::binary);
    stream << AsText(bytes);
    stream.close();
    // Tested after the close, which flushes what is still buffered, so that a full disk leaves the
    // earlier file in place.
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

} // namespace

void WriteTree(const Tree& tree, const std::filesystem::path& folder, std::function<void(size_t)> onProgress)
{
    std::mutex mutex;
    auto next = tree.begin();
    size_t done = 0;
    std::exception_ptr failure;

    const auto work = [&] {
        for (std::unique_lock lock(mutex); next != tree.end() && !failure;)
        {
            const auto& [path, resource] = *next++;
            lock.unlock();
            try
            {
                WriteFile(folder / path, resource.make());
                lock.lock();
            }
            catch (...)
            {
                lock.lock();
                failure = std::current_exception();
                return;
            }
            // Under the lock again, so progress calls do not overlap and the count rises by one
            // each time.
            Call(onProgress, ++done);
        }
    };

    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace pelmora::sample

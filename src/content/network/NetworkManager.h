#pragma once

#include "content/documents/IVersionedData.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"

#include <map>

namespace pelmora
{

/// One GET request, with progress, a stall limit and cancellation. A failure is a result, never an exception.
/// `timeout` is the seconds of game time that a download may go without progress; 0 sets no limit.
class NetworkManager
{
public:
    using ProgressCallback = std::function<void(float)>;

    struct DownloadResult
    {
        /// Which forms of the body are wanted.
        enum class Type
        {
            Bytes,
            Text,
            Both,
            Texture
        };

        bool Success = false;
        /// Empty after a time-out or a cancellation, too.
        std::string Error;
        /// The answer was larger than the bound of the request.
        bool TooLarge = false;
        std::string Text;
        Bytes Data;
        pelmora::Texture Texture;
        /// With their names in lower case.
        std::map<std::string, std::string> Headers;
    };

    /// `maxBytes`, when given, bounds the answer instead of the transfer's own limit.
    static Task<DownloadResult> GetRequestTask(std::string url, DownloadResult::Type type, CancellationToken token,
                                               float timeout, bool waitFrameBeforeDispose = false,
                                               ProgressCallback progress = {}, std::size_t maxBytes = 0);

    /// None on any failure. An answer that names a charset is a text page, such as a hotspot's login, and no file.
    static Task<std::optional<Bytes>> GetFileRequestTask(std::string url, CancellationToken token, float timeout,
                                                         ProgressCallback progress = {}, std::size_t maxBytes = 0);

    /// Parses the answer into `document` on a worker, so nobody else may use it meanwhile. False on any failure; an
    /// answer larger than the document's kind may be is refused unread, with a line in the log.
    static Task<bool> GetRequestTask(std::string url, std::shared_ptr<IVersionedData> document, CancellationToken token,
                                     float timeout);
};

} // namespace pelmora

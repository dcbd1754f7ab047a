/*
 * Plays voices through OpenAL on a streaming thread of its own. The game's thread records what it
 * wants in the controls that it shares with each voice, under the streamer's mutex, and wakes the
 * streaming thread. That thread alone makes sources, decodes into their buffers and starts or
 * pauses them; while it has channels it also comes round every 80 ms. A channel goes once its
 * voice is marked finished or its queue stays empty after a refill. Beside this runs a clock that
 * stands still while sound is suspended, with or without a device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Voice.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace pelmora
{

struct Voice::Controls
{
    // Shared, because the decoder reads straight from the clip's bytes and may still be at it
    // after the voice and its source have let go.
    const std::shared_ptr<AudioClip> clip;
    /// Guarded by the mutex of the streamer.
    Settings settings;
    // Atomic, since both threads read it without the mutex. Either may set it, and neither clears
    // it.
    std::atomic<bool> finished = false;
};

namespace
{

constexpr int BufferCount = 4;
/// A good sixth of a second in stereo.
constexpr std::size_t BufferSamples = 16384;
// Has to stay well below the time that a full queue lasts. In stereo at 44100 Hz a buffer holds
// 16384 / 2 / 44100 = 0.19 s, so four hold 0.74 s, and still 0.25 s at a pitch of 3.
constexpr auto RefillInterval = std::chrono::milliseconds(80);

/// A voice's place on the device: a source, and the decoder that keeps its few buffers filled.
class Channel
{
public:
    explicit Channel(std::shared_ptr<Voice::Controls> controls)
        : _controls(std::move(controls)), _stream(_controls->clip->Encoded())
    {
        alGenSources(1, &_source);
        alGenBuffers(BufferCount, _buffers.data());
        // With every buffer spare at first, the first refill fills the whole queue before the
        // source starts.
        _spare.assign(_buffers.begin(), _buffers.end());
        // Stereo goes to the speakers as it was mixed, not through the device's room simulation.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on a
    // source.
    ~Channel()
    {
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }

    Voice::Controls& Controls() const { return *_controls; }

    /// False once everything has been heard.
    bool Update(const Voice::Settings& settings)
    {
        alSourcef(_source, AL_GAIN, settings.gain);
        alSourcef(_source, AL_PITCH, settings.pitch);
        Refill(settings.looping);
        // The refill has taken back what was heard, so an empty queue means that the decoder had
        // nothing more to give. A clip that cannot be decoded ends here on its first pass.
        if (Get(AL_BUFFERS_QUEUED) == 0)
            return false;

        // A source that ran dry between two passes has stopped by itself. Its queue is filled
        // again by now, so the same branch that ends a pause also restarts it.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        if (settings.paused && playing)
            alSourcePause(_source);
        else if (!settings.paused && !playing)
            alSourcePlay(_source);
        return true;
    }

private:
    int Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Refill(bool looping)
    {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());

        std::array<std::int16_t, BufferSamples> samples;
        // A buffer leaves the spares only after it was queued; when the decoder returns nothing it
        // stays spare. Unusable streams and those with more than two channels read as nothing, so
        // only mono and stereo reach the choice of format.
        for (std::size_t count; !_spare.empty() && (count = _stream.Read(samples, looping)) > 0; _spare.pop_back())
        {
            alBufferData(_spare.back(), _stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(count * sizeof samples[0]), _stream.SampleRate());
            alSourceQueueBuffers(_source, 1, &_spare.back());
        }
    }

    // Declared before the stream, so that the clip is there when the decoder opens and is released
    // only after the decoder is gone.
    std::shared_ptr<Voice::Controls> _controls;
    VorbisStream _stream;
    ALuint _source = 0;
    std::array<ALuint, BufferCount> _buffers{};
    std::vector<ALuint> _spare;
};

/// The open device and the thread that decodes for it.
class Streamer
{
public:
    /// Null when there is no device.
    static std::unique_ptr<Streamer> Open()
    {
        auto streamer = std::make_unique<Streamer>();
        // The current context holds for the whole process, so the streaming thread, started
        // afterwards, needs no call of its own.
        if (!streamer->_context || !alcMakeContextCurrent(streamer->_context.get()))
            return nullptr;
        streamer->_thread = std::jthread([self = streamer.get()](std::stop_token stop) { self->Serve(stop); });
        return streamer;
    }

    ALCdevice* Device() const { return _device.get(); }

    /// Runs `edit` on the shared state, and has the device follow.
    void Edit(const Callback& edit)
    {
        std::scoped_lock lock(_mutex);
        edit();
        _edited = true;
        _wake.notify_one();
    }

    void Add(const std::shared_ptr<Voice::Controls>& controls)
    {
        Edit([&] { _arrived.push_back(controls); });
    }

private:
    void Serve(std::stop_token stop)
    {
        // A list, because a channel can be neither copied nor moved: its decoder gave its own
        // address to the Vorbis library.
        std::list<Channel> channels;
        while (!stop.stop_requested())
        {
            for (const auto& controls : AwaitWork(stop, channels.empty()))
                channels.emplace_back(controls);
            channels.remove_if([this](Channel& channel) { return !Update(channel); });
        }
    }

    std::vector<std::shared_ptr<Voice::Controls>> AwaitWork(std::stop_token stop, bool idle)
    {
        std::unique_lock lock(_mutex);
        const auto edited = [this] { return std::exchange(_edited, false); };
        // Without channels there is nothing to refill, so only an edit or a request to stop ends
        // the wait. Otherwise the interval ends it too.
        if (idle)
            _wake.wait(lock, stop, edited);
        else
            _wake.wait_for(lock, stop, RefillInterval, edited);
        // Only the handover happens under the lock. The caller opens the decoders after it is
        // released.
        return std::exchange(_arrived, {});
    }

    /// Decodes without the lock, so that the main thread never waits for it.
    bool Update(Channel& channel)
    {
        std::unique_lock lock(_mutex);
        const Voice::Settings settings = channel.Controls().settings;
        lock.unlock();
        // A voice that was given up is dropped without decoding for it once more.
        if (channel.Controls().finished || !channel.Update(settings))
            channel.Controls().finished = true;
        return !channel.Controls().finished;
    }

    // The context is created from the device, so the device must be declared first; it is then
    // also closed last.
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> _context{_device ? alcCreateContext(Device(), nullptr) : nullptr,
                                                                alcDestroyContext};
    std::mutex _mutex;
    std::condition_variable_any _wake;
    // Remembers an edit made while the streaming thread was busy decoding, so that its next wait
    // returns at once instead of missing the wake-up.
    bool _edited = false;
    std::vector<std::shared_ptr<Voice::Controls>> _arrived;
    // Declared last so that it is destroyed first: it stops and joins, and its channels delete
    // their sources while the context and the mutex still exist.
    std::jthread _thread;
};

// Null before the start, after the shutdown and without a device, so each use has to allow for
// that.
std::unique_ptr<Streamer> streamer;
std::optional<double> suspendedAt;
double secondsSuspended = 0;

const StaticReset reset([] {
    Audio::Shutdown();
    suspendedAt.reset();
    secondsSuspended = 0;
});

} // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, Settings settings) : _controls(new Controls{std::move(clip), settings})
{
    if (streamer)
        streamer->Add(_controls);
    else
        _controls->finished = true;
}

// Only marks the end and wakes the streaming thread, which then removes the source. The shared
// controls outlive this object until it has done so.
Voice::~Voice()
{
    if (streamer)
        streamer->Edit([this] { _controls->finished = true; });
}

void Voice::Change(Settings settings)
{
    if (streamer)
        streamer->Edit([&] { _controls->settings = settings; });
}

bool Voice::IsFinished() const
{
    // After a shutdown no thread is left to mark voices, so they all count as finished.
    return !streamer || _controls->finished;
}

void Audio::Start()
{
    if (!streamer)
        streamer = Streamer::Open();
    if (!streamer)
        Log::Info("There is no sound device; playing in silence");
}

void Audio::Shutdown()
{
    streamer.reset();
}

bool Audio::HasDevice()
{
    return streamer != nullptr;
}

void Audio::SetSuspended(bool suspended)
{
    // A repeated call must not move the moment at which the suspension began.
    if (suspended == suspendedAt.has_value())
        return;
    if (suspended)
        suspendedAt = Clock::SecondsSinceStart();
    else
        secondsSuspended += Clock::SecondsSinceStart() - *std::exchange(suspendedAt, std::nullopt);
    // Pausing the device leaves the state of each source alone, so the channels do not take it for
    // a pause of their own.
    if (streamer)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(streamer->Device());
}

double Audio::Seconds()
{
    // Suspended at 10 s and resumed at 14 s, it stands at 10 in between, and at 20 s on the clock
    // it gives 20 - 4 = 16.
    return suspendedAt.value_or(Clock::SecondsSinceStart()) - secondsSuspended;
}

} // namespace pelmora

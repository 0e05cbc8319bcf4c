/*
 * Plays whole waves and decoded streams through a fixed pool of OpenAL sources. Start takes a free
 * slot, gives it either a cached buffer or a ring of small stream buffers, and sets it playing.
 * FeedStreams then refills the rings, called by the feeder thread for the speakers and by Render
 * for an offline device. Game and feeder meet at one recursive lock, which helpers such as Take
 * and Fill expect to be held already.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>

#include "base/Errors.h"
#include "base/Math.h"

namespace Engine {
namespace {

// Start returns none once this many slots are taken or still sounding.
constexpr size_t VoiceCount = 64;
constexpr int OfflineRate = 44100;
/// About what each speaker gets of a mono voice straight ahead. Stereo clips are lowered to match.
constexpr float CentreGain = 0.6f;

/// The sound libraries print a page of complaints about a machine without a sound card.
ALCdevice* OpenDefaultQuietly() {
    // The redirection holds for the whole process, so what other threads print to standard error
    // during the open call is lost too.
    const int original = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(original, STDERR_FILENO);
    close(original);
    close(nowhere);
    return device;
}

/// How often the speakers' streams are fed: several times within what one of their buffers lasts.
constexpr auto FeedInterval = std::chrono::milliseconds(20);

// A source that ran dry counts as stopped, even if buffers have been queued on it since, which is
// why FeedStreams also looks at the queue.
bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

// The thread gets a raw pointer, as a shared one would keep the device alive from its own feeder.
// The destructor joins the thread before it takes anything apart.
std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    std::shared_ptr<AudioDevice> device = Open(OpenDefaultQuietly(), nullptr);
    if (device) device->_feeder = std::jthread([raw = device.get()](std::stop_token stop) { raw->FeedEvery(stop); });
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenOffline() {
    // Fixes the output to 16-bit stereo at OfflineRate, the layout that Render declares for its
    // wave. The 0 ends the list.
    constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, OfflineRate, 0};
    std::shared_ptr<AudioDevice> device = Open(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    if (!device) throw Base::NotSupportedError("OpenAL cannot render offline");
    return device;
}

// Takes over the device handle: the new object closes it in its destructor, and it is closed here
// when no context can be made. Null in gives null out.
std::shared_ptr<AudioDevice> AudioDevice::Open(void* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (context) return std::shared_ptr<AudioDevice>(new AudioDevice(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
    return nullptr;
}

// _decoded has room for one stereo stream buffer: 4096 frames of 2 channels are 8192 samples. All
// streams share it, which works because Fill uploads its samples before the lock is let go.
AudioDevice::AudioDevice(void* context) : _context(context), _slots(VoiceCount), _decoded(StreamBufferFrames * 2) {
    // The al calls below act on the current context, so this comes first.
    alcMakeContextCurrent(static_cast<ALCcontext*>(context));
    // Sources work out their own roll-off, so a voice's position is only its direction.
    alDistanceModel(AL_NONE);
    for (Slot& slot : _slots) alGenSources(1, &slot.Source);
}

// The feeder goes first, because it walks the slots. Sources are deleted before the waves'
// buffers, since OpenAL refuses to delete a buffer that is still attached to a source.
AudioDevice::~AudioDevice() {
    if (_feeder.joinable()) {
        _feeder.request_stop();
        _feeder.join();
    }
    // Another device may have come in its place.
    auto* context = static_cast<ALCcontext*>(_context);
    ALCcontext* const current = alcGetCurrentContext();
    alcMakeContextCurrent(context);
    for (Slot& slot : _slots) {
        alSourceStop(slot.Source);
        EndStream(slot);
        alDeleteSources(1, &slot.Source);
    }
    for (const auto& [wave, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // Asked for while the context still exists; the device can be closed only after its context is
    // destroyed.
    ALCdevice* device = alcGetContextsDevice(context);
    // A context must not be current when it is destroyed, so this one is never put back.
    alcMakeContextCurrent(current == context ? nullptr : current);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioDevice::IsFree(const Slot& slot) {
    return !slot.IsTaken && !IsSounding(slot.Source);
}

bool AudioDevice::HasFreeVoice() const {
    const std::scoped_lock lock(_lock);
    return std::ranges::any_of(_slots, IsFree);
}

// Lends out the first free slot, clearing what a released stream may have left in it. ChannelGain
// is settled here for as long as the voice is lent, and AdjustLocked multiplies it into each gain.
std::optional<AudioDevice::Voice> AudioDevice::Take(int channels) {
    const auto slot = std::ranges::find_if(_slots, IsFree);
    if (slot == _slots.end()) return std::nullopt;
    // What it last played has run out.
    alSourceStop(slot->Source);
    EndStream(*slot);
    slot->IsTaken = true;
    slot->ChannelGain = channels == 2 ? CentreGain : 1;
    return slot - _slots.begin();
}

// The settings go in before the source plays, so that its first samples already have the right
// gain and direction.
void AudioDevice::Begin(Voice voice, const VoiceSettings& settings) {
    AdjustLocked(voice, settings);
    alSourcePlay(_slots[voice].Source);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const Wave& wave, float fromSeconds,
                                                     const VoiceSettings& settings) {
    const std::scoped_lock lock(_lock);
    const std::optional<Voice> voice = Take(wave.Channels);
    if (!voice) return std::nullopt;
    const ALuint source = _slots[*voice].Source;
    // The samples are uploaded at the wave's first start only; voices playing the same wave share
    // one buffer.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(wave)));
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    Begin(*voice, settings);
    return voice;
}

std::optional<AudioDevice::Voice> AudioDevice::Start(std::unique_ptr<VorbisStream> stream, float fromSeconds,
                                                     const VoiceSettings& settings) {
    const std::scoped_lock lock(_lock);
    const std::optional<Voice> voice = Take(stream->Channels());
    if (!voice) return std::nullopt;
    Slot& slot = _slots[*voice];
    // Detaches a wave's buffer left from earlier use, as a source holding one accepts no queue.
    alSourcei(slot.Source, AL_BUFFER, 0);
    slot.Stream = std::make_unique<Feed>(Feed{.Decoder = std::move(stream), .Loop = settings.Loop});
    Feed& feed = *slot.Stream;
    alGenBuffers(static_cast<ALsizei>(feed.Buffers.size()), feed.Buffers.data());
    try {
        // A time past the end comes round: 1.5 seconds at 44100 Hz is frame 66150, which in a
        // stream of 44100 frames becomes 22050. The inner max keeps the divisor above 0.
        const auto frame = static_cast<size_t>(std::max(fromSeconds, 0.f) * feed.Decoder->SampleRate());
        feed.Decoder->Seek(frame % std::max<size_t>(feed.Decoder->Frames(), 1));
    } catch (const Base::FormatError&) {
        // The voice is still handed out, but Fill now queues nothing and it stays silent.
        feed.IsAtEnd = true;
    }
    for (const unsigned buffer : feed.Buffers) {
        // Without a loop, 5000 frames fill one buffer, put 904 frames in the second and leave two
        // spare.
        if (!Fill(slot, buffer)) feed.Spare.push_back(buffer);
    }
    Begin(*voice, settings);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    const std::scoped_lock lock(_lock);
    AdjustLocked(voice, settings);
}

void AudioDevice::AdjustLocked(Voice voice, const VoiceSettings& settings) {
    Slot& slot = _slots[voice];
    const float side = Base::Clamp(settings.Pan, -1, 1);
    alSourcef(slot.Source, AL_GAIN, settings.Gain * slot.ChannelGain);
    alSourcef(slot.Source, AL_PITCH, settings.Pitch);
    // A stream comes round by being fed from its start again.
    if (slot.Stream) slot.Stream->Loop = settings.Loop;
    // Looping on a source with a queue would keep its buffers from being reported as processed,
    // and FeedStreams would get none back.
    alSourcei(slot.Source, AL_LOOPING, settings.Loop && !slot.Stream);
    // Places the voice on a half circle of radius 1 in front of the listener: a side of 0 gives
    // (0, 0, -1), and 0.6 gives (0.6, 0, -0.8). The clamp above keeps the root's argument from
    // falling below 0.
    alSource3f(slot.Source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

void AudioDevice::Stop(Voice voice) {
    const std::scoped_lock lock(_lock);
    StopLocked(voice);
}

// The source is stopped before EndStream, because buffers cannot be detached from one that plays.
void AudioDevice::StopLocked(Voice voice) {
    Slot& slot = _slots[voice];
    alSourceStop(slot.Source);
    EndStream(slot);
    alSourcei(slot.Source, AL_LOOPING, AL_FALSE);
    slot.IsTaken = false;
}

// Only the claim and the loop end here; the source plays on, and IsFree holds the slot back until
// it is quiet. The caller must forget the voice, as the slot may then be lent to another sound.
void AudioDevice::Release(Voice voice) {
    const std::scoped_lock lock(_lock);
    Slot& slot = _slots[voice];
    alSourcei(slot.Source, AL_LOOPING, AL_FALSE);
    if (slot.Stream) slot.Stream->Loop = false;
    slot.IsTaken = false;
}

// The source must be stopped or have run out. The buffers are detached before they are deleted,
// for OpenAL does not delete queued ones.
void AudioDevice::EndStream(Slot& slot) {
    if (!slot.Stream) return;
    // A stopped source hands back every buffer it had queued.
    alSourcei(slot.Source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(slot.Stream->Buffers.size()), slot.Stream->Buffers.data());
    slot.Stream.reset();
}

bool AudioDevice::Fill(Slot& slot, unsigned buffer) {
    Feed& feed = *slot.Stream;
    if (feed.IsAtEnd) return false;
    VorbisStream& decoder = *feed.Decoder;
    // A looping stream of 1000 frames is read five times for one buffer: four times whole, then 96
    // frames. The limit of 64 rounds bounds the work for a tiny loop, whose buffer may then be
    // only partly filled.
    const size_t wanted = StreamBufferFrames * decoder.Channels();
    size_t filled = 0;
    try {
        // A loop shorter than a buffer comes round more than once in it.
        for (int round = 0; filled < wanted && round < 64; ++round) {
            const size_t read = decoder.Read(std::span(_decoded).subspan(filled, wanted - filled));
            filled += read;
            if (filled == wanted) break;
            // Reading nothing in the first round is normal for a loop when the previous buffer
            // stopped exactly at its end. Nothing again after the seek means there is nothing to
            // repeat.
            if (!feed.Loop || (read == 0 && round > 0)) {
                feed.IsAtEnd = true;
                break;
            }
            decoder.Seek(0);
        }
    } catch (const Base::FormatError&) {
        // What was decoded before the damage is still heard.
        feed.IsAtEnd = true;
    }
    // An empty buffer is not queued, and the caller keeps it as spare. A partly filled one is
    // uploaded at its true length, without padding.
    if (filled == 0) return false;
    alBufferData(buffer, decoder.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _decoded.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), decoder.SampleRate());
    alSourceQueueBuffers(slot.Source, 1, &buffer);
    return true;
}

// Moves the buffers each source has finished with into Spare, then refills from there until Fill
// finds nothing more. Render already holds the lock when it calls this, which the recursive mutex
// allows.
void AudioDevice::FeedStreams() {
    const std::scoped_lock lock(_lock);
    for (Slot& slot : _slots) {
        if (!slot.Stream) continue;
        Feed& feed = *slot.Stream;
        ALint played = 0;
        alGetSourcei(slot.Source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(slot.Source, 1, &buffer);
            feed.Spare.push_back(buffer);
        }
        while (!feed.Spare.empty() && Fill(slot, feed.Spare.back())) feed.Spare.pop_back();

        // Counted after refilling, so 0 means that the decoder had nothing left to give. A taken
        // voice with an empty queue keeps its stream until it is stopped or released.
        ALint queued = 0;
        alGetSourcei(slot.Source, AL_BUFFERS_QUEUED, &queued);
        if (slot.IsTaken && queued > 0 && !IsSounding(slot.Source)) {
            // It ran dry before it was fed: it goes on from where it was.
            alSourcePlay(slot.Source);
        } else if (!slot.IsTaken && queued == 0) {
            EndStream(slot);
        }
    }
}

// The predicate is constantly false, so a wait ends by its timeout or by the stop request, which
// wakes it early and spares the destructor the rest of the interval. The local mutex guards
// nothing; the wait merely needs one.
void AudioDevice::FeedEvery(std::stop_token stop) {
    std::mutex idle;
    std::condition_variable_any wake;
    std::unique_lock lock(idle);
    while (!stop.stop_requested()) {
        wake.wait_for(lock, stop, FeedInterval, [] { return false; });
        if (!stop.stop_requested()) FeedStreams();
    }
}

// Copies are found by the wave's address, so this has to happen before the wave goes: another wave
// at the same address would otherwise be given the old samples. A wave with no copy counts as
// forgotten.
bool AudioDevice::Forget(const Wave& wave) {
    const std::scoped_lock lock(_lock);
    const auto known = _buffers.find(&wave);
    if (known == _buffers.end()) return true;
    const auto holds = [buffer = known->second](const Slot& slot) {
        // A stream queues only its own buffers, never a wave's.
        if (slot.Stream) return false;
        ALint held = 0;
        alGetSourcei(slot.Source, AL_BUFFER, &held);
        return static_cast<unsigned>(held) == buffer;
    };
    // All slots are checked before one is touched, so a refusal leaves every voice as it was.
    if (std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.IsTaken && holds(slot); })) return false;
    // A voice let go may still be finishing its last stretch.
    for (const Slot& slot : _slots) {
        if (!holds(slot)) continue;
        alSourceStop(slot.Source);
        alSourcei(slot.Source, AL_BUFFER, 0);
    }
    // OpenAL is asked for the size because the wave's own samples may have been let go since the
    // upload.
    ALint size = 0;
    alGetBufferi(known->second, AL_SIZE, &size);
    _bufferedBytes -= static_cast<size_t>(size);
    alDeleteBuffers(1, &known->second);
    _buffers.erase(known);
    return true;
}

// A stream counts by the capacity of its buffers, not by what is queued: in stereo 4 * 4096 * 2
// samples of 2 bytes, or 65536.
size_t AudioDevice::HeldBytes() const {
    const std::scoped_lock lock(_lock);
    size_t bytes = _bufferedBytes;
    for (const Slot& slot : _slots) {
        if (slot.Stream)
            bytes += slot.Stream->Buffers.size() * StreamBufferFrames * slot.Stream->Decoder->Channels() * 2;
    }
    return bytes;
}

Wave AudioDevice::Render(float seconds) {
    const std::scoped_lock lock(_lock);
    const int frames = Base::RoundToInt(seconds * OfflineRate);
    Wave wave{.Channels = 2, .SampleRate = OfflineRate, .Samples = std::vector<std::int16_t>(frames * 2)};
    ALCdevice* device = alcGetContextsDevice(static_cast<ALCcontext*>(_context));
    // In pieces shorter than a stream's buffer, each fed before it is heard, as the speakers' thread would.
    constexpr int Piece = StreamBufferFrames / 4;
    // One second is 44100 frames: 43 pieces of 1024 and a last one of 68, which the min cuts to
    // size.
    for (int done = 0; done < frames; done += Piece) {
        FeedStreams();
        alcRenderSamplesSOFT(device, wave.Samples.data() + done * 2, std::min(Piece, frames - done));
    }
    return wave;
}

// A new entry in the map starts as 0, a name that OpenAL never generates for a buffer, so 0 means
// the copy is still to be made. Later changes to the wave's samples do not reach the copy.
unsigned AudioDevice::BufferOf(const Wave& wave) {
    unsigned& buffer = _buffers[&wave];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const size_t bytes = std::span(wave.Samples).size_bytes();
        alBufferData(buffer, wave.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.Samples.data(),
                     static_cast<ALsizei>(bytes), wave.SampleRate);
        _bufferedBytes += bytes;
    }
    return buffer;
}

}  // namespace Engine
